#include "scripture/KjvVerseCounts.h"

#include <versificationmgr.h>

#include "scripture/SwordLog.h"

std::vector<int> KjvVerseCounts(int book) {
  QuietSwordLog();
  const sword::VersificationMgr::System* kjv =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
  if (kjv == nullptr || book < 1 || book > kjv->getBookCount()) return {};
  const sword::VersificationMgr::Book* chapters = kjv->getBook(book - 1);
  std::vector<int> counts;
  for (int chapter = 1; chapter <= chapters->getChapterMax(); ++chapter) {
    counts.push_back(chapters->getVerseMax(chapter));
  }
  return counts;
}
