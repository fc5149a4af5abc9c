#include "tests/questionlist/DialogDriver.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "editing/EditQuestionIds.h"
#include "questionlist/PrivateMessages.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "reference/ValidateReferences.h"
#include "resources/ProgramResources.h"
#include "shell/windowing/DialogWidget.h"
#include "shell/windowing/StandardIds.h"
#include "shell/windowing/WindowImpl.h"

namespace {

constexpr int kPollMilliseconds = 1;
constexpr int kPollLimit = 20000;
constexpr int kBookCount = 68;

// Runs action once ready() holds, polling from whichever modal loop is running. A condition
// that never comes fails the test and closes the open dialogs, so nothing waits forever.
void RunWhen(std::function<bool()> ready, std::function<void()> action, int triesLeft = kPollLimit) {
  QTimer::singleShot(kPollMilliseconds, [ready = std::move(ready), action = std::move(action),
                                         triesLeft]() mutable {
    if (ready()) {
      action();
    } else if (triesLeft == 0) {
      ADD_FAILURE() << "a dialog was never set up";
      while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    } else {
      RunWhen(std::move(ready), std::move(action), triesLeft - 1);
    }
  });
}

bool EditDialogIsSetUp() {
  return CurrentEditDialog != nullptr && CurrentEditDialog->IsRunning() &&
         CurrentEditDialog->GetCount(kBookCombo) == kBookCount;
}

std::deque<std::function<void(TEditQuestionDialog&)>> editSteps;
bool editStepArmed = false;

void ArmNextEditStep() {
  if (editStepArmed || editSteps.empty()) return;
  editStepArmed = true;
  RunWhen(EditDialogIsSetUp, [] {
    editStepArmed = false;
    auto step = std::move(editSteps.front());
    editSteps.pop_front();
    step(*CurrentEditDialog);
    ArmNextEditStep();
  });
}

QWidget* ControlOf(TDialog& dialog, int id) {
  auto* widget = static_cast<DialogWidget*>(dialog.Impl().widget.data());
  QWidget* control = widget != nullptr ? widget->Control(id) : nullptr;
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

}  // namespace

DialogDriver::DialogDriver() {
  InstallProgramResources();
  TheQuestionList().ClearQuestions();
  UnsavedChanges() = false;
  CurrentFilePath().clear();
  // The reference table is not loaded in these tests; a test that checks references says so.
  ValidateReferencesOn = false;
  editSteps.clear();
  mainWindow.Create();
}

DialogDriver::~DialogDriver() {
  EXPECT_TRUE(editSteps.empty()) << "edit dialog steps left over";
  editSteps.clear();
  TheQuestionList().ClearQuestions();
}

int DialogDriver::RunList(LoadMode mode, const std::function<void(TQuestionListDialog&)>& act) {
  TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", mode);
  CurrentListDialog = &dialog;
  RunWhen(
      [&dialog] {
        return dialog.IsRunning() && static_cast<std::size_t>(dialog.GetCount(kQuestionListBox)) ==
                                         TheQuestionList().QuestionCount();
      },
      [&dialog, &act] {
        act(dialog);
        if (dialog.IsRunning()) dialog.CloseDialog(IDCANCEL);
      });
  return dialog.Execute();
}

void DialogDriver::OnEditDialog(std::function<void(TEditQuestionDialog&)> step) {
  editSteps.push_back(std::move(step));
  ArmNextEditStep();
}

void ClickButton(TDialog& dialog, int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, id))) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

void DoubleClickEntry(TDialog& dialog, int listId, int index) {
  auto* list = qobject_cast<QListWidget*>(ControlOf(dialog, listId));
  if (list == nullptr) return;
  list->scrollToItem(list->item(index));
  const QPoint centre = list->visualItemRect(list->item(index)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void PressKey(TDialog& dialog, int id, int key) {
  if (QWidget* control = ControlOf(dialog, id)) QTest::keyClick(control, static_cast<Qt::Key>(key));
}

QuestionFields SampleQuestion(std::string_view question, char deleted) {
  QuestionFields fields;
  fields.deleted = deleted;
  SetField(fields.book, "C1");
  SetField(fields.level, "2");
  SetField(fields.answer, "B");
  SetField(fields.reference, "Gen 1:1");
  SetField(fields.question, question);
  SetField(fields.answers[0], "Eve");
  SetField(fields.answers[1], "Adam");
  SetField(fields.answers[2], "Cain");
  SetField(fields.answers[3], "Abel");
  return fields;
}
