/*
 * Copies each book's counts into the table: its chapter count into row 0, its verse counts into
 * its own row.
 */
#include "refbuild/TableWords.h"

#include <cstddef>

#include "refbuild/VerseCounts.h"

static_assert(kBibleBookCount == kTableRows - 1, "one verse-count row per book");

void FillTableWords(std::span<std::int16_t, kTableWords> table) {
  for (int book = 1; book <= kBibleBookCount; ++book) {
    const auto verses = VerseCounts(book);
    const std::size_t row = kTableColumns * static_cast<std::size_t>(book);
    table[static_cast<std::size_t>(book)] = static_cast<std::int16_t>(verses.size());
    for (std::size_t chapter = 1; chapter <= verses.size(); ++chapter) {
      // Column 0 stays unwritten, so chapter numbers index directly: Rev 22 puts 21 into word 151
      // * 66 + 22 = 9988.
      table[row + chapter] = static_cast<std::int16_t>(verses[chapter - 1]);
    }
  }
}
