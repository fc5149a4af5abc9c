#include "reference/ExtractChapterVerse.h"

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
  const std::size_t colon = considered.find(':');
  // end is one past the last position looked at, walking towards the start.
  std::size_t end = colon == std::string_view::npos ? considered.size() : colon;
  while (end > 0 && IsDecimalDigit(considered[end - 1])) --end;
  return considered.substr(end);
}
