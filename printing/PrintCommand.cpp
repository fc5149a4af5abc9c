#include "printing/PrintCommand.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "printing/PageCursor.h"
#include "printing/PrintJob.h"
#include "printing/PrintRequest.h"
#include "printing/TPrintDialog.h"
#include "questionlist/PrivateMessages.h"
#include "questions/QuestionStore.h"
#include "windowing/BusyCursor.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kPrintDialogName = "PrintDialog";

constexpr const char* kJobFailed = "Printer initialization routine failed.\nOr request was cancelled.";
constexpr const char* kJobFailedTitle = "Print Request response";
constexpr const char* kNothingToPrint = "Nothing to print!";
constexpr const char* kStartBeyondList = "Starting question requested is larger than list";
constexpr const char* kCommandErrorTitle = "Print request error";

int RunPrintDialog(TWindow* mainWindow) {
  TPrintDialog dialog(mainWindow, kPrintDialogName);
  CurrentPrintDialog = &dialog;
  return dialog.Execute();
}

void Complain(TWindow* mainWindow, const char* text, const char* title) {
  ShowMessageBox(mainWindow, text, title, MB_OK | MB_ICONQUESTION);
}

}  // namespace

void PrintCommand(TWindow* mainWindow) {
  PrintRequest& request = ThePrintRequest();
  std::int32_t printedNumber = 1;

  if (RunPrintDialog(mainWindow) != IDOK) {
    request.printerContext.reset();
    return;
  }

  // The job starts before the store is looked at, so a missing printer is reported first.
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(request.printerContext));
  if (!job) {
    Complain(mainWindow, kJobFailed, kJobFailedTitle);
    return;
  }
  PageCursor cursor = BeginPageCursor(job->Metrics());

  QuestionList& questions = TheQuestionList();
  const auto count = static_cast<std::int64_t>(questions.QuestionCount());
  if (count < 1) {
    Complain(mainWindow, kNothingToPrint, kCommandErrorTitle);
    EndPrintJob(std::move(job));
    return;
  }

  ShowBusyCursor();
  // Positions count from 0, deleted questions included. A range reaches no further than
  // the positions that exist, at either end.
  std::int64_t first = 0;
  std::int64_t last = count - 1;
  if (!request.printAll) {
    if (request.firstIndex > last) {
      Complain(mainWindow, kStartBeyondList, kCommandErrorTitle);
      EndPrintJob(std::move(job));
      RestoreCursor();
      return;
    }
    first = std::max<std::int64_t>(request.firstIndex, 0);
    if (request.rangeEnd == RangeEnd::AtLastIndex) last = std::min<std::int64_t>(request.lastIndex, last);
  }
  for (std::int64_t position = first; position <= last; ++position) {
    const TQVREDataObj& record = questions.QuestionAt(static_cast<std::size_t>(position));
    if (record.deleted == kDeletedMark) continue;
    PlaceQuestion(cursor, *job, request.printStyle, record.Fields(), printedNumber, mainWindow);
    ++printedNumber;
  }
  EndPrintJob(std::move(job));
  RestoreCursor();
}
