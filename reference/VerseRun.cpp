#include "reference/VerseRun.h"

#include <algorithm>

#include "reference/DecimalValue.h"

namespace {

std::int64_t VerseKey(std::int64_t chapter, std::int64_t verse) {
  return chapter * VerseRun::kChapterStride + std::clamp<std::int64_t>(verse, 0, VerseRun::kLastVerse);
}

// The numbers of a text in order, and where each ends.
struct NumberRun {
  int value = 0;
  std::size_t end = 0;
};

bool NextNumber(std::string_view text, std::size_t& position, NumberRun& run) {
  while (position < text.size() && !IsDecimalDigit(text[position])) ++position;
  if (position == text.size()) return false;
  run.value = DecimalValue(text.substr(position));
  while (position < text.size() && IsDecimalDigit(text[position])) ++position;
  run.end = position;
  return true;
}

}  // namespace

VerseRun VerseRunOf(std::string_view text) {
  VerseRun verses;
  const std::size_t colon = text.find(':');
  const int chapter = DecimalValue(text.substr(0, colon));
  if (chapter <= 0) return verses;
  verses.known = true;
  verses.first = VerseKey(chapter, 0);
  verses.last = VerseKey(chapter, VerseRun::kLastVerse);
  if (colon == std::string_view::npos) return verses;

  const std::string_view verseText = text.substr(colon + 1);
  std::size_t position = 0;
  NumberRun start;
  if (!NextNumber(verseText, position, start) || start.value <= 0) return verses;
  verses.first = verses.last = VerseKey(chapter, start.value);
  // The last number ends the run; a colon before it makes the number before that its chapter.
  NumberRun previous = start;
  NumberRun run;
  int lastChapter = chapter;
  while (NextNumber(verseText, position, run)) {
    if (verseText.substr(previous.end, run.end - previous.end).find(':') != std::string_view::npos) {
      lastChapter = previous.value;
    }
    previous = run;
  }
  if (previous.end != start.end) {
    verses.last = std::max(verses.first, VerseKey(lastChapter, previous.value));
  }
  return verses;
}
