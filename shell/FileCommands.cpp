#include "shell/TMainWindow.h"

#include <filesystem>
#include <string>

#include "questionlist/PrivateMessages.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionStore.h"
#include "resources/ProgramResources.h"
#include "questions/CopyExpandFile.h"
#include "shell/RunFileDialog.h"
#include "windowing/BusyCursor.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kSavedTitle = "Application response";
constexpr const char* kRestoreTarget = "DEREZ.QUS";

void ShowSaveOutcome(TWindow* owner, bool saved) {
  ShowMessageBox(owner,
                 saved ? "The file has been successfully saved" : "The file save was not successful",
                 kSavedTitle, MB_OK | MB_ICONQUESTION);
}

// The request of Open, Save As and Restore from Backup; the fields set here are the same.
FileDialogRequest& PrepareFileDialog(std::int16_t mode, std::int32_t filterIndex) {
  FileDialogRequest& request = TheFileDialogRequest();
  request.Mode = mode;
  request.InitialDir.clear();
  request.FilterResource = kFileFilterString;
  request.FilterIndex = filterIndex;
  request.Flags = 0;
  request.Owner = ActiveWindow();
  return request;
}

}  // namespace

void TMainWindow::CmNew() {
  if (!CanClose()) return;
  // Only a list dialog fills the store, so an empty store has nothing to clear.
  TheQuestionList().ClearQuestions();
  TheEditHistory().Clear();
  TQuestionListDialog dialog(this, "QUESTIONLIST", LoadMode::Show);
  CurrentListDialog = &dialog;
  UnsavedChanges() = false;
  CurrentFilePath().clear();
  EnableFileCommands();
  dialog.Execute();
}

void TMainWindow::CmOpen() {
  if (!CanClose()) return;
  FileDialogRequest& request = PrepareFileDialog(kFileDialogOpenStyle, 1);
  request.DefaultExtension = "QUS";
  if (RunFileDialog(request) != kFileDialogChosen) return;
  OpenQuestionFile(request.FilePath);
}

void TMainWindow::OpenQuestionFile(const std::string& path) {
  ShowBusyCursor();
  const std::string previousPath = CurrentFilePath();
  CurrentFilePath() = path;
  TQuestionListDialog dialog(this, "QUESTIONLIST", LoadMode::Load);
  if (dialog.LoadFailed()) {
    // The questions in memory are still those of the previous file: keep its name with them.
    RestoreCursor();
    CurrentFilePath() = previousPath;
    return;
  }
  CurrentListDialog = &dialog;
  TheEditHistory().Clear();
  EnableFileCommands();
  RestoreCursor();
  UnsavedChanges() = false;
  dialog.Execute();
}

void TMainWindow::CmReopenList() {
  TQuestionListDialog dialog(this, "QUESTIONLIST", LoadMode::Show);
  CurrentListDialog = &dialog;
  EnableFileCommands();
  dialog.Execute();
}

bool TMainWindow::CmSave() {
  if (CurrentFilePath().empty()) return CmSaveAs();
  const bool saved = SaveWithBackup() == 1;
  if (saved) UnsavedChanges() = false;
  ShowSaveOutcome(this, saved);
  return saved;
}

bool TMainWindow::CmSaveAs() {
  FileDialogRequest& request = PrepareFileDialog(kFileDialogSaveStyle, 1);
  request.DefaultExtension = "QUS";
  if (RunFileDialog(request) != kFileDialogChosen) return false;
  ShowBusyCursor();
  if (WriteQuestionFile(request.FilePath) != 1) {
    RestoreCursor();
    ShowSaveOutcome(this, false);
    return false;
  }
  CurrentFilePath() = request.FilePath;
  RestoreCursor();
  UnsavedChanges() = false;
  ShowSaveOutcome(this, true);
  return true;
}

void TMainWindow::CmRestoreBackup() {
  FileDialogRequest& request = PrepareFileDialog(kFileDialogSaveStyle, 2);
  request.Title = "Restore from Backup";
  if (RunFileDialog(request) == kFileDialogChosen) {
    std::error_code noDirectory;
    const std::filesystem::path directory = std::filesystem::current_path(noDirectory);
    CurrentFilePath() = (directory / kRestoreTarget).string();
    const std::int32_t result = CopyExpandFile(request.FilePath, CurrentFilePath());
    if (result < 0) {
      ShowCopyError(result, this);
    } else {
      ShowMessageBox(this, "The restore function completed successfully", "RESTORE status",
                     MB_OK | MB_ICONQUESTION);
    }
  }
  request.Title.clear();
}
