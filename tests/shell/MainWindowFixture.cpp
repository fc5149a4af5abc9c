#include "tests/shell/MainWindowFixture.h"

#include <QApplication>
#include <QObject>

#include "dialogs/PrivateMessages.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionStore.h"
#include "reference/ValidateReferences.h"
#include "resources/ProgramResources.h"
#include "tests/support/RunWhen.h"
#include "windowing/StandardIds.h"

namespace {

// The list is filled once its entries match the store; an empty store fills at once.
bool ListIsFilled() {
  // The pointer is null while no list dialog exists, and the box can be counted only while the
  // dialog runs.
  TQuestionListDialog* dialog = CurrentListDialog;
  return dialog != nullptr && dialog->IsRunning() &&
         static_cast<std::size_t>(dialog->GetCount(kQuestionListBox)) == TheQuestionList().QuestionCount();
}

}  // namespace

MainWindowFixture::MainWindowFixture() {
  InstallProgramResources();
  TheQuestionList().ClearQuestions();
  CurrentFilePath().clear();
  UnsavedChanges() = false;
  PartialLoad() = false;
  ValidateReferencesOn = true;
  window = std::make_unique<TMainWindow>();
  window->Create();
  SetFileDialogResponder([this](const FileDialogOptions& options) {
    fileDialogs.push_back(options);
    FileDialogOutcome outcome;
    if (answers.empty() || answers.front().empty()) {
      outcome.ending = FileDialogEnding::Cancelled;
    } else {
      outcome.ending = FileDialogEnding::Chosen;
      outcome.path = dir.File(answers.front());
      outcome.filterIndex = options.filterIndex;
    }
    if (!answers.empty()) answers.erase(answers.begin());
    return outcome;
  });
}

MainWindowFixture::~MainWindowFixture() {
  SetFileDialogResponder({});
  window.reset();
  TheQuestionList().ClearQuestions();
  CurrentFilePath().clear();
  UnsavedChanges() = false;
  PartialLoad() = false;
}

void MainWindowFixture::ChooseFiles(std::vector<std::string> names) { answers = std::move(names); }

void MainWindowFixture::TakeList(TQuestionListDialog& dialog) {
  // One more turn of the loop, so a fill that was still queued shows up too.
  QApplication::processEvents();
  ++listRuns;
  listed.clear();
  for (int i = 0; i < dialog.GetCount(kQuestionListBox); ++i) {
    listed.push_back(dialog.GetString(kQuestionListBox, i));
  }
  // The hook runs while the dialog is still open, so a test can act on it before it is closed.
  if (onList) onList();
  // Closing the dialog lets the command that opened it finish.
  dialog.CloseDialog(IDCANCEL);
}

void MainWindowFixture::Command(unsigned command) {
  // A command that opens no list dialog ends the watch for one with it.
  const QObject commandScope;
  // The watch has to be in place before the dispatch, because the list dialog runs inside it and
  // no code here gets a turn until it closes.
  RunWhen(ListIsFilled, [this] { TakeList(*CurrentListDialog); }, &commandScope);
  TMessage message{WM_COMMAND, command, 0};
  window->Dispatch(message);
}

std::vector<std::string> MainWindowFixture::BoxTexts() const {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& box : boxes.Boxes()) texts.push_back(box.title + ": " + box.text);
  return texts;
}

std::string QuestionLine(const std::string& question, const std::string& book,
                         const std::string& reference) {
  // The texts go between the quotes unchanged, so they must contain no quotes themselves. The line
  // ends in CR LF, as the saved files are expected to have it.
  return "\"" + book + "\",\"2\",\"B\",\"" + reference + "\",\"" + question +
         "\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n";
}
