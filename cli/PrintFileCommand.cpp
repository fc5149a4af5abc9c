#include "cli/PrintFileCommand.h"

#include <cstdint>

#include "cli/Complaint.h"
#include "cli/HeadlessPrintJob.h"
#include "cli/QuestionFileInput.h"
#include "printing/PrintRange.h"
#include "printing/PrintRequest.h"
#include "questions/QuestionList.h"

namespace {

// The range over the whole bank, however long: a missing or 0 last position is the end of
// the list. The dialog's reading of that end as position 32765 belongs to its range boxes.
bool ChooseCommandRange(PrintRequest& request, std::int32_t first, std::int32_t last) {
  if (last != 0 && last < first) return false;
  request.printAll = false;
  request.firstIndex = first;
  request.lastIndex = last;
  request.rangeEnd = last == 0 ? RangeEnd::AtEndOfList : RangeEnd::AtLastIndex;
  return true;
}

}  // namespace

ExitStatus RunPrint(const PrintOptions& options) {
  PrintRequest request;
  request.printStyle = static_cast<PrintStyle>(options.style);
  if ((options.from || options.to) &&
      !ChooseCommandRange(request, options.from.value_or(0), options.to.value_or(0))) {
    Complain(kEndBeforeStartText);
    return ExitStatus::BadUsage;
  }

  QuestionList questions;
  if (!LoadQuestionFile(options.file, questions)) return ExitStatus::BadUsage;
  PositionRange range;
  switch (ResolvePrintRange(request, questions.QuestionCount(), range)) {
    case PrintRangeFault::NothingToPrint:
      Complain(kNothingToPrintText);
      return ExitStatus::FaultsFound;
    case PrintRangeFault::StartBeyondList:
      Complain(kStartBeyondListText);
      return ExitStatus::FaultsFound;
    case PrintRangeFault::None:
      break;
  }

  return RunHeadlessPrintJob(options.pdf, options.printer, [&](PrintDevice& job) {
    PrintQuestionRange(job, questions, range, request.printStyle, nullptr);
  });
}
