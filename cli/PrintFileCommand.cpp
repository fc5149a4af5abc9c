#include "cli/PrintFileCommand.h"

#include <cstdint>
#include <limits>

#include "cli/Complaint.h"
#include "cli/HeadlessPrintJob.h"
#include "cli/QuestionFileInput.h"
#include "printing/PrintRange.h"
#include "printing/PrintRequest.h"
#include "questions/QuestionList.h"

ExitStatus RunPrint(const PrintOptions& options) {
  PrintRequest request;
  request.printStyle = static_cast<PrintStyle>(options.style);
  if ((options.from || options.to) &&
      // The range runs over the whole bank, however long: its end is no box's 32765.
      !ChoosePrintRange(request, options.from.value_or(0), options.to.value_or(0),
                        std::numeric_limits<std::int32_t>::max())) {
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
