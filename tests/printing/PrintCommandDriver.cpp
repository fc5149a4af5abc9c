#include "tests/printing/PrintCommandDriver.h"

#include <utility>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "printing/PrintCommand.h"
#include "printing/PrintDialogIds.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSetup.h"
#include "questionlist/PrivateMessages.h"
#include "questions/QuestionStore.h"
#include "resources/ProgramResources.h"
#include "shell/windowing/DialogWidget.h"
#include "shell/windowing/StandardIds.h"
#include "shell/windowing/WindowImpl.h"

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
    job.boxesAtEnd = boxes.Boxes().size();
    job.cursorAtEnd = CurrentCursor();
    job.device.End();
  }

 private:
  RecordedJobs::Job& job;
  const MessageBoxRecorder& boxes;
};

// A dialog that is never set up fails the test and is closed, so nothing waits forever.
constexpr int kSetUpLimitMilliseconds = 20000;

QWidget* ControlOf(TPrintDialog& dialog, int id) {
  auto* widget = static_cast<DialogWidget*>(dialog.Impl().widget.data());
  QWidget* control = widget != nullptr ? widget->Control(id) : nullptr;
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

}  // namespace

RelayWindow::RelayWindow() : TWindow(nullptr, "Main") {}

void RelayWindow::DefWndProc(TMessage& message) {
  if (message.message == WM_INITPRINTDIALOG && CurrentPrintDialog != nullptr) {
    TPrintDialog* dialog = CurrentPrintDialog;
    dialog->PostMessage(WM_INITPRINTDIALOG);
    if (onSetUp) {
      // Queued behind the relayed message, so the dialog has handled it first.
      QMetaObject::invokeMethod(
          qApp, [dialog, act = std::exchange(onSetUp, {})] { act(*dialog); }, Qt::QueuedConnection);
    }
  }
  TWindow::DefWndProc(message);
}

RecordedJobs::RecordedJobs(const MessageBoxRecorder& boxes, const PrintMetrics& metrics)
    : boxes(boxes), metrics(metrics) {
  SetPrintJobStarter([this](PrinterContextPtr context) -> std::unique_ptr<PrintDevice> {
    ++attempts;
    if (refuse) return nullptr;
    auto& job = *jobs.emplace_back(std::make_unique<Job>(this->metrics));
    job.context = context.get();
    job.boxesAtStart = this->boxes.Boxes().size();
    return std::make_unique<RecordedJob>(job, this->boxes);
  });
}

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
  TheQuestionList().ClearQuestions();
  ThePrintRequest() = PrintRequest{};
  SetCurrentCursor(CursorShape::Arrow);
  mainWindow.Create();
  mainWindow.Show();
  setUpLimit = std::make_unique<QTimer>();
  setUpLimit->setSingleShot(true);
  QObject::connect(setUpLimit.get(), &QTimer::timeout, [this] {
    if (!mainWindow.onSetUp) return;
    ADD_FAILURE() << "the print dialog was never set up";
    mainWindow.onSetUp = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
}

PrintCommandDriver::~PrintCommandDriver() {
  SetPrintSetupResponder({});
  TheQuestionList().ClearQuestions();
}

void PrintCommandDriver::ActWhenSetUp(const std::function<void(TPrintDialog&)>& act) {
  mainWindow.onSetUp = [act](TPrintDialog& dialog) {
    act(dialog);
    if (CurrentPrintDialog == &dialog && dialog.IsRunning()) dialog.CloseDialog(IDCANCEL);
  };
  setUpLimit->start(kSetUpLimitMilliseconds);
}

void PrintCommandDriver::RunPrintCommand(const std::function<void(TPrintDialog&)>& act) {
  ActWhenSetUp(act);
  PrintCommand(&mainWindow);
}

int PrintCommandDriver::RunPrintDialog(const std::function<void(TPrintDialog&)>& act) {
  TPrintDialog dialog(&mainWindow, "PrintDialog");
  CurrentPrintDialog = &dialog;
  ActWhenSetUp(act);
  return dialog.Execute();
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
  for (int position : deleted) TheQuestionList().MarkQuestionDeleted(static_cast<std::size_t>(position));
}

bool IsChecked(TPrintDialog& dialog, int id) { return dialog.SendDlgItemMessage(id, BM_GETCHECK) != 0; }

void ClickButton(TPrintDialog& dialog, int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, id))) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

void TypeInto(TPrintDialog& dialog, int id, std::string_view text) {
  auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, id));
  if (edit == nullptr) return;
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->end(false);
  QTest::keyClicks(edit, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}
