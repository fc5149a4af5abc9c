#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "printing/PrintDevice.h"
#include "printing/PrintStyle.h"
#include "questions/QuestionFields.h"

class TWindow;

// Results of PrintQuestion.
inline constexpr int kQuestionPrinted = 1;
inline constexpr int kPrintStyleRefused = 0;

// Characters of a split question on its first line; the rest goes on the continuation line.
inline constexpr std::size_t kSplitFirstLineLength = 75;

// A decimal number followed by spaces up to five characters; longer numbers get none.
std::string PadNumberColumn(std::string_view number);

// Whether the question is too wide for one line of the page: length × W against
// pageWidth − 5 × W, both as unsigned 16-bit values.
bool IsQuestionSplit(const PrintMetrics& metrics, const QuestionFields& question);

// Draws one question in the style beginning at row `line`. An unknown style shows a message
// over `owner`, draws nothing and gives kPrintStyleRefused; otherwise kQuestionPrinted.
int PrintQuestion(PrintDevice& device, PrintStyle style, const QuestionFields& question,
                  std::int16_t line, std::int32_t number, TWindow* owner);
