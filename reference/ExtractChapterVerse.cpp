#include "reference/ExtractChapterVerse.h"

#include <algorithm>
#include <cstddef>

#include "reference/DecimalValue.h"

namespace {

constexpr std::size_t kConsideredLength = 15;

}  // namespace

std::string ExtractChapterVerse(std::string_view reference) {
  return std::string(ChapterVerseIn(reference));
}

std::string_view ChapterVerseIn(std::string_view reference) {
  const std::string_view considered = reference.substr(0, kConsideredLength);
  // A short text: a search of its own costs more than a look at each character.
  // end is one past the last position looked at, walking towards the start.
  auto end = static_cast<std::size_t>(std::find(considered.begin(), considered.end(), ':') -
                                      considered.begin());
  while (end > 0 && IsDecimalDigit(considered[end - 1])) --end;
  return considered.substr(end);
}
