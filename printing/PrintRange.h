#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "printing/PrintDevice.h"
#include "printing/PrintRequest.h"
#include "questions/QuestionList.h"

class TWindow;

inline constexpr std::string_view kEndBeforeStartText =
    "End is less than the beginning - Cancelling print.";
inline constexpr std::string_view kNothingToPrintText = "Nothing to print!";
inline constexpr std::string_view kStartBeyondListText =
    "Starting question requested is larger than list";

// Chooses the positions first to last (inclusive) for the request; a last position of 0
// stands for the end of the list, which is checked against the first as position endOfList.
// False, with the request unchanged, when the last comes before the first.
bool ChoosePrintRange(PrintRequest& request, std::int32_t first, std::int32_t last,
                      std::int32_t endOfList = kEndOfListPosition);

// Positions of the question list, first to last inclusive; empty when last is below first.
struct PositionRange {
  std::int64_t first = 0;
  std::int64_t last = -1;
};

enum class PrintRangeFault { None, NothingToPrint, StartBeyondList };

// The positions that the request prints in a list of count questions. A range reaches no
// further than the positions that exist, at either end.
PrintRangeFault ResolvePrintRange(const PrintRequest& request, std::size_t count,
                                  PositionRange& range);

// Prints the questions of the range that are not deleted, numbered from 1, from the top of
// the job's first page.
void PrintQuestionRange(PrintDevice& job, const QuestionList& questions, PositionRange range,
                        PrintStyle style, TWindow* owner);
