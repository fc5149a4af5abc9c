#include "tests/printing/PrintCommandDriver.h"

#include <gtest/gtest.h>

#include <QObject>

#include "dialogs/PrivateMessages.h"
#include "printing/PrintCommand.h"
#include "printing/PrintDialogIds.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSetup.h"
#include "questions/QuestionStore.h"
#include "resources/ProgramResources.h"
#include "tests/support/RunWhen.h"
#include "windowing/StandardIds.h"

namespace {

// A job that keeps what it is asked to print in its record.
class RecordedJob final : public PrintDevice {
 public:
  RecordedJob(RecordedJobs::Job& job, const MessageBoxRecorder& boxes)
      : PrintDevice(job.device.Metrics()), job(job), boxes(boxes) {}
  void WriteText(std::int16_t x, std::int16_t y, std::string_view text) override {
    job.cursorsWhileWriting.insert(CurrentCursor());
    job.device.WriteText(x, y, text);
  }
  void NewPage() override { job.device.NewPage(); }
  void End() override {
    // Both values are taken before the end is passed on, so they show the state in which the
    // command ended the job.
    job.boxesAtEnd = boxes.Boxes().size();
    job.cursorAtEnd = CurrentCursor();
    job.device.End();
  }

 private:
  // Held by reference: the record and the box recorder must outlive the job.
  RecordedJobs::Job& job;
  const MessageBoxRecorder& boxes;
};

// Set up once the relayed WM_INITPRINTDIALOG has checked the radio of the current style.
bool PrintDialogIsSetUp() {
  TPrintDialog* dialog = CurrentPrintDialog;
  if (dialog == nullptr || !dialog->IsRunning()) return false;
  for (int id : {kStyleKeyRadio, kStyleQuestionOnlyRadio, kStyleTestRadio}) {
    if (IsChecked(*dialog, id)) return true;
  }
  return false;
}

}  // namespace

RecordedJobs::RecordedJobs(const MessageBoxRecorder& boxes, const PrintMetrics& metrics)
    : boxes(boxes), metrics(metrics) {
  SetPrintJobStarter([this](PrinterContextPtr context) -> std::unique_ptr<PrintDevice> {
    // Counted before the refusal, so a refused start shows in Attempts() but not in Jobs().
    ++attempts;
    if (refuse) return nullptr;
    // Each record has its own allocation, so the reference a RecordedJob holds stays valid when
    // the vector grows.
    auto& job = *jobs.emplace_back(std::make_unique<Job>(this->metrics));
    // The record does not own the context, so this pointer serves for comparing addresses and not
    // for reading through.
    job.context = context.get();
    job.boxesAtStart = this->boxes.Boxes().size();
    return std::make_unique<RecordedJob>(job, this->boxes);
  });
}

// The starter captures this object, so it must not stay installed after it.
RecordedJobs::~RecordedJobs() { SetPrintJobStarter({}); }

std::vector<std::string> RecordedJobs::Texts() const {
  std::vector<std::string> texts;
  for (const auto& job : jobs) {
    for (const RecordingPrintDevice::Write& write : job->device.Writes()) texts.push_back(write.text);
  }
  return texts;
}

PrintCommandDriver::PrintCommandDriver() {
  InstallProgramResources();
  // The store and the print request are shared by all tests in the process, so each driver starts
  // by emptying them.
  TheQuestionList().ClearQuestions();
  ThePrintRequest() = PrintRequest{};
  SetCurrentCursor(CursorShape::Arrow);
  mainWindow.Create();
}

PrintCommandDriver::~PrintCommandDriver() {
  SetPrintSetupResponder({});
  TheQuestionList().ClearQuestions();
}

void PrintCommandDriver::ActInDialog(const std::function<void()>& run,
                                     const std::function<void(TPrintDialog&)>& act) {
  bool acted = false;
  // The poll ends with the run, so a later run has only its own.
  const QObject runScope;
  RunWhen(
      PrintDialogIsSetUp,
      [&act, &acted] {
        TPrintDialog& dialog = *CurrentPrintDialog;
        acted = true;
        act(dialog);
        // act may have closed the dialog already, so it is touched only if it is still the current
        // one. Without the cancel, run would stay in the modal loop.
        if (CurrentPrintDialog == &dialog && dialog.IsRunning()) dialog.CloseDialog(IDCANCEL);
      },
      &runScope);
  run();
  EXPECT_TRUE(acted) << "the print dialog was never set up";
}

void PrintCommandDriver::RunPrintCommand(const std::function<void(TPrintDialog&)>& act) {
  ActInDialog([this] { PrintCommand(&mainWindow); }, act);
}

int PrintCommandDriver::RunPrintDialog(const std::function<void(TPrintDialog&)>& act) {
  int result = 0;
  ActInDialog(
      [this, &result] {
        TPrintDialog dialog(&mainWindow, "PrintDialog");
        // Set before Execute, because PrintDialogIsSetUp finds the dialog through this pointer.
        CurrentPrintDialog = &dialog;
        result = dialog.Execute();
      },
      act);
  return result;
}

void StoreQuestions(int count, const std::vector<int>& deleted) {
  for (int position = 0; position < count; ++position) {
    QuestionFields fields;
    SetField(fields.question, "Question " + std::to_string(position));
    const std::string n = std::to_string(position);
    SetField(fields.answers[0], "Adam" + n);
    SetField(fields.answers[1], "Eve" + n);
    SetField(fields.answers[2], "Cain" + n);
    SetField(fields.answers[3], "Abel" + n);
    SetField(fields.answer, "C");
    SetField(fields.level, "3");
    SetField(fields.reference, "Gen 4:" + n);
    TheQuestionList().AppendQuestion(fields);
  }
  // Marked only after all questions are stored, so the positions refer to the full list.
  for (int position : deleted) TheQuestionList().MarkQuestionDeleted(static_cast<std::size_t>(position));
}

void TypeInto(TPrintDialog& dialog, int id, std::string_view text) {
  ClickInto(dialog, id);
  TypeText(dialog, id, text);
}
