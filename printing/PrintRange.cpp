#include "printing/PrintRange.h"

#include <algorithm>

#include "printing/PageCursor.h"

bool ChoosePrintRange(PrintRequest& request, std::int32_t first, std::int32_t last,
                      std::int32_t endOfList) {
  RangeEnd end = RangeEnd::AtLastIndex;
  if (last == 0) {
    // Checked as position endOfList, printed to the list's real end.
    last = endOfList;
    end = RangeEnd::AtEndOfList;
  }
  if (last < first) return false;
  request.printAll = false;
  request.firstIndex = first;
  request.lastIndex = last;
  request.rangeEnd = end;
  return true;
}

PrintRangeFault ResolvePrintRange(const PrintRequest& request, std::size_t count,
                                  PositionRange& range) {
  if (count == 0) return PrintRangeFault::NothingToPrint;
  range = {0, static_cast<std::int64_t>(count) - 1};
  if (request.printAll) return PrintRangeFault::None;
  // With 20 questions the last position is 19, so a start of 19 is accepted and 20 is not.
  if (request.firstIndex > range.last) return PrintRangeFault::StartBeyondList;
  range.first = std::max<std::int64_t>(request.firstIndex, 0);
  if (request.rangeEnd == RangeEnd::AtLastIndex) {
    // With 20 questions, 5 to 50 becomes 5 to 19. A request for -5 to -2 becomes 0 to -2, an empty
    // range that prints nothing and is not a fault.
    range.last = std::min<std::int64_t>(request.lastIndex, range.last);
  }
  return PrintRangeFault::None;
}

void PrintQuestionRange(PrintDevice& job, const QuestionList& questions, PositionRange range,
                        PrintStyle style, TWindow* owner) {
  PageCursor cursor = BeginPageCursor(job.Metrics());
  std::int32_t printedNumber = 1;
  for (std::int64_t position = range.first; position <= range.last; ++position) {
    const TQVREDataObj& record = questions.QuestionAt(static_cast<std::size_t>(position));
    // Skipped before the number advances, so printed numbers have no gaps.
    if (record.deleted == kDeletedMark) continue;
    PlaceQuestion(cursor, job, style, record.Fields(), printedNumber, owner);
    ++printedNumber;
  }
}
