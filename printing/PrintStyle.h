#pragma once

#include <cstdint>

// How each question is printed. Any other value is representable and is refused when printed.
enum class PrintStyle : std::int16_t {
  QuestionAnswerKey = 1,  // question, answers and key line
  QuestionOnly = 2,       // question only
  TestFormat = 3,         // question and answers, no key
};

bool IsKnownPrintStyle(PrintStyle style);
