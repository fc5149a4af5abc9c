#include "reference/CheckReference.h"

#include <algorithm>
#include <cstddef>

#include "refbuild/ReferenceTableFormat.h"
#include "reference/DecimalValue.h"
#include "reference/ReferenceTable.h"

namespace {

static_assert(kLastCheckedBook == static_cast<int>(kTableRows) - 1, "one table row per book");

// A typed verse of 999 is checked as 998 so that it is never taken for NoVerse.
constexpr int kTypedNoVerse = NoVerse - 1;

int ChapterCount(int book) { return ReferenceTable[static_cast<std::size_t>(book)]; }

int VerseCount(int book, int chapter) {
  return ReferenceTable[kTableColumns * static_cast<std::size_t>(book) +
                        static_cast<std::size_t>(chapter)];
}

}  // namespace

ReferenceCheck CheckReference(std::string_view text, int book) {
  if (book < 1 || book > kLastCheckedBook) return ReferenceCheck::Valid;

  // A short text: a search of its own costs more than a look at each character.
  const auto colon = std::find(text.begin(), text.end(), ':');
  const int chapter = DecimalValue(std::string_view(text.begin(), colon));
  int verse = NoVerse;
  if (colon != text.end()) {
    verse = DecimalValue(std::string_view(colon + 1, text.end()));
    if (verse == NoVerse) verse = kTypedNoVerse;
  }

  // A negative chapter is no chapter; the column bound also holds a damaged table's
  // chapter count inside the book's row.
  if (chapter < 0 || chapter > static_cast<int>(kTableLastChapter) ||
      ChapterCount(book) < chapter) {
    return ReferenceCheck::ChapterInvalid;
  }
  if (VerseCount(book, chapter) < verse && verse < NoVerse) return ReferenceCheck::VerseInvalid;
  return ReferenceCheck::Valid;
}
