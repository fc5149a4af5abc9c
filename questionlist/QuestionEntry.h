#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "questions/QuestionFields.h"

// The list entry of a question: its number right-aligned in five places ("%5d"), a tab,
// "D" for a question marked deleted or "-" otherwise, a tab, and the question text.
// Numbers of six digits or more widen the first part; the tabs still end each part.
std::string QuestionEntryText(std::size_t number, const QuestionFields& fields);

// The Find All entry of a question: its number as in QuestionEntryText, a tab, its reference,
// a tab, and the question text.
std::string FoundEntryText(std::size_t number, const QuestionFields& fields);

// The three parts of an entry, each ended by the first and the second tab.
struct QuestionEntryParts {
  std::string_view numberText;
  char mark = '\0';
  std::string_view questionText;
};
QuestionEntryParts SplitQuestionEntry(std::string_view entry);

// The number at the start of an entry, leading blanks skipped; -1 when there is none.
std::int32_t QuestionEntryNumber(std::string_view entry);
