#include "tests/questionlist/DialogDriver.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include <QObject>

#include "dialogs/PrivateMessages.h"
#include "editing/EditQuestionIds.h"
#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "reference/ValidateReferences.h"
#include "resources/ProgramResources.h"
#include "tests/support/RunWhen.h"
#include "windowing/StandardIds.h"

namespace {

// The book combo must hold exactly this many entries before a step runs; if the list of books
// changes, this has to follow, or the steps wait in vain.
constexpr int kBookCount = 68;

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
    // The flag is cleared and the step taken off the queue before it runs, so the step can itself
    // queue another.
    editStepArmed = false;
    auto step = std::move(editSteps.front());
    editSteps.pop_front();
    step(*CurrentEditDialog);
    ArmNextEditStep();
  });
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
  // A leftover step means that an expected edit dialog never came up.
  EXPECT_TRUE(editSteps.empty()) << "edit dialog steps left over";
  editSteps.clear();
  TheQuestionList().ClearQuestions();
}

int DialogDriver::RunList(LoadMode mode, const std::function<void(TQuestionListDialog&)>& act) {
  TQuestionListDialog dialog(&mainWindow, "QUESTIONLIST", mode);
  CurrentListDialog = &dialog;
  // The poll looks at this dialog, so it ends with this run.
  const QObject runScope;
  // Armed before Execute, which blocks until the list is closed.
  RunWhen(
      [&dialog] {
        return dialog.IsRunning() && static_cast<std::size_t>(dialog.GetCount(kQuestionListBox)) ==
                                         TheQuestionList().QuestionCount();
      },
      [&dialog, &act] {
        act(dialog);
        if (dialog.IsRunning()) dialog.CloseDialog(IDCANCEL);
      },
      &runScope);
  return dialog.Execute();
}

void DialogDriver::OnEditDialog(std::function<void(TEditQuestionDialog&)> step) {
  editSteps.push_back(std::move(step));
  ArmNextEditStep();
}

void DialogDriver::SaveQuestionText(std::string text) {
  OnEditDialog([text = std::move(text)](TEditQuestionDialog& edit) {
    edit.SetDlgItemText(kQuestionEdit, text);
    ClickButton(edit, kSaveButton);
  });
}

void DialogDriver::SaveNewQuestion(std::string text) {
  OnEditDialog([text = std::move(text)](TEditQuestionDialog& edit) {
    edit.SetDlgItemText(kQuestionEdit, text);
    edit.SetCurSel(kBookCombo, 42);
    edit.SetDlgItemText(kChapterVerseEdit, "3:1");
    ClickButton(edit, kTripleRadio);
    ClickButton(edit, kAnswerCRadio);
    for (int id : {kAnswerAEdit, kAnswerBEdit, kAnswerCEdit, kAnswerDEdit}) edit.SetDlgItemText(id, "x");
    ClickButton(edit, kSaveButton);
  });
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
