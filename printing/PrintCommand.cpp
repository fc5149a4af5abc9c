#include "printing/PrintCommand.h"

#include <memory>
#include <string_view>

#include "dialogs/PrivateMessages.h"
#include "printing/PrintJob.h"
#include "printing/PrintRange.h"
#include "printing/PrintRequest.h"
#include "printing/TPrintDialog.h"
#include "questions/QuestionStore.h"
#include "windowing/BusyCursor.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kPrintDialogName = "PrintDialog";

constexpr const char* kCommandErrorTitle = "Print request error";

int RunPrintDialog(TWindow* mainWindow) {
  TPrintDialog dialog(mainWindow, kPrintDialogName);
  // Set before Execute, because WM_INITPRINTDIALOG reaches the dialog through this pointer; the
  // dialog's destructor clears it again.
  CurrentPrintDialog = &dialog;
  return dialog.Execute();
}

void Complain(TWindow* mainWindow, std::string_view text, std::string_view title) {
  ShowMessageBox(mainWindow, text, title, MB_OK | MB_ICONQUESTION);
}

}  // namespace

void PrintCommand(TWindow* mainWindow) {
  PrintRequest& request = ThePrintRequest();

  if (RunPrintDialog(mainWindow) != IDOK) {
    request.printerContext.reset();
    return;
  }

  // The job starts before the store is looked at, so a missing printer is reported first.
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(request.printerContext));
  if (!job) {
    Complain(mainWindow, kPrintJobFailedText, kPrintJobFailedTitle);
    return;
  }

  const QuestionList& questions = TheQuestionList();
  PositionRange range;
  const PrintRangeFault fault = ResolvePrintRange(request, questions.QuestionCount(), range);
  if (fault == PrintRangeFault::NothingToPrint) {
    Complain(mainWindow, kNothingToPrintText, kCommandErrorTitle);
    EndPrintJob(std::move(job));
    return;
  }

  ShowBusyCursor();
  if (fault == PrintRangeFault::StartBeyondList) {
    Complain(mainWindow, kStartBeyondListText, kCommandErrorTitle);
    EndPrintJob(std::move(job));
    RestoreCursor();
    return;
  }
  PrintQuestionRange(*job, questions, range, request.printStyle, mainWindow);
  EndPrintJob(std::move(job));
  RestoreCursor();
}
