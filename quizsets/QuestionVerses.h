#pragma once

#include <cstdint>
#include <string_view>

#include "questions/QuestionFields.h"
#include "reference/VerseRun.h"

// The verses a question is on: its book and the run of verses of its reference's chapter:verse
// text (VerseRunOf). A question whose book or chapter cannot be read is on no verse.
struct QuestionVerses {
  static constexpr std::int64_t kChapterStride = VerseRun::kChapterStride;

  int book = 0;  // 1 to 68; 0 when the book field names none
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool known = false;  // book and chapter read
};

QuestionVerses VersesOf(const QuestionFields& question);

bool ShareAVerse(const QuestionVerses& a, const QuestionVerses& b);

// The chapter the verses begin in; 0 when they are not known.
inline int FirstChapter(const QuestionVerses& verses) {
  return verses.known ? static_cast<int>(verses.first / QuestionVerses::kChapterStride) : 0;
}
