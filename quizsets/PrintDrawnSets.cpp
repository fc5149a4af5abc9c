#include "quizsets/PrintDrawnSets.h"

#include <memory>

#include "printing/PrintJob.h"
#include "printing/PrintSetup.h"
#include "questions/QuestionStore.h"
#include "windowing/BusyCursor.h"
#include "windowing/MessageBox.h"

void PrintDrawnSets(TWindow* owner, const std::vector<QuizSet>& sets, const QuizSetHeading& heading) {
  PrinterContextPtr printer = RunPrintSetup(owner);
  if (!printer) return;
  std::unique_ptr<PrintDevice> job = StartPrintJob(std::move(printer));
  if (!job) {
    ShowMessageBox(owner, kPrintJobFailedText, kPrintJobFailedTitle, MB_OK | MB_ICONQUESTION);
    return;
  }
  ShowBusyCursor();
  PrintQuizSets(*job, TheQuestionList(), sets, heading);
  EndPrintJob(std::move(job));
  RestoreCursor();
}
