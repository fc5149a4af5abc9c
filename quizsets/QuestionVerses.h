#pragma once

#include <cstdint>
#include <string_view>

#include "questions/QuestionFields.h"

// The verses a question is on: its book and the chapter:verse of its reference, as one run of
// verses from `first` to `last`, inclusive, each counted as chapter × kChapterStride + verse.
// A reference without a verse covers its whole chapter; "5:3-10" covers 5:3 to 5:10 and
// "5:30-6:2" runs on into the next chapter; a list such as "3,5" is taken as its first to its
// last verse. A question whose book or chapter cannot be read is on no verse.
struct QuestionVerses {
  static constexpr std::int64_t kChapterStride = 1000;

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
