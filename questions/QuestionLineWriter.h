#pragma once

#include <cstddef>
#include <string>

#include "questions/QuestionFields.h"

// The most bytes a question line can take, its line feed included: nine quoted fields at
// their full widths and eight commas.
inline constexpr std::size_t kLongestQuestionLine =
    (kBookWidth - 1) + (kLevelWidth - 1) + (kAnswerWidth - 1) + (kReferenceWidth - 1) +
    (kQuestionWidth - 1) + kAnswerCount * (kAnswerTextWidth - 1) + 9 * 2 + 8 + 1;

// The bytes WriteQuestionLine may touch: a field is copied at its full width before the
// line goes on past its end.
inline constexpr std::size_t kQuestionLineRoom = kLongestQuestionLine + kQuestionWidth;

// Writes the file line of one question at `at`, which has room for kQuestionLineRoom bytes,
// ended by a line feed: every field between double quotes, separated by commas, as
// stored (no trimming, padding or escaping). The deleted mark is not part of the line.
// Gives the end of the line.
char* WriteQuestionLine(const QuestionFields& fields, char* at);

// The bytes WriteTextModeLine may touch: the longest line with every byte doubled, or the
// room its writing touches.
inline constexpr std::size_t kTextModeLineRoom = 2 * kLongestQuestionLine + kQuestionWidth;

// Writes the line of WriteQuestionLine at `at`, which has room for kTextModeLineRoom bytes,
// as a file in text mode holds it: every line feed, at the line's end or inside a field, as
// carriage return and line feed. Gives the end of the line.
char* WriteTextModeLine(const QuestionFields& fields, char* at);

// The line of WriteQuestionLine as a string.
void ComposeQuestionLine(const QuestionFields& fields, std::string& line);
