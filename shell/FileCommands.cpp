#include "shell/TMainWindow.h"

#include <filesystem>
#include <string>

#include "dialogs/PrivateMessages.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/CopyExpandFile.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "resources/ProgramResources.h"
#include "shell/RunFileDialog.h"
#include "windowing/BusyCursor.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kSavedTitle = "Application response";
constexpr const char* kRestoreTarget = "DEREZ.QUS";
constexpr const char* kPartialLoadText =
    "The file was not read whole: saving it would lose the questions after the last one "
    "read.\nSave the questions under a new name with Save As?";
constexpr const char* kChangedOnDiskTitle = "File Changed on Disk";
constexpr const char* kChangedOnDiskText =
    "Another program has changed or replaced the file since it was opened or last saved:\n";
constexpr const char* kChangedOnDiskQuestion = "\nOverwrite it with the questions here?";

// Tells how a save ended; a new version in place but not yet durable has had a box of its own.
void ShowSaveOutcome(TWindow* owner, int result) {
  if (result == kSavedNotDurable) return;
  ShowMessageBox(owner,
                 result == kSaved ? "The file has been successfully saved"
                                  : "The file save was not successful",
                 kSavedTitle, MB_OK | MB_ICONQUESTION);
}

// Tells why the file read in part is not written over; true when the user asks for Save As.
bool AsksForSaveAs(TWindow* owner) {
  return ShowMessageBox(owner, kPartialLoadText, kSavedTitle, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// After a good save nothing is left to recover.
void SavedEverything() {
  UnsavedChanges() = false;
  DropRecoveryRecord();
}

// Whether the save may go on over path: it is not the open file, or that file is still the
// version opened or last saved, or the user agrees to write over another program's version.
bool MayWriteOver(TWindow* owner, const std::string& path) {
  std::error_code notTheSame;
  if (CurrentFilePath().empty() || !std::filesystem::equivalent(path, CurrentFilePath(), notTheSame) ||
      !ChangedOnDisk(path, OpenedVersion())) {
    return true;
  }
  return ShowMessageBox(owner, kChangedOnDiskText + path + kChangedOnDiskQuestion,
                        kChangedOnDiskTitle, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Whether path names the file whose reading stopped part-way.
bool IsFileReadInPart(const std::string& path) {
  std::error_code notTheSame;
  return PartialLoad() && std::filesystem::equivalent(path, CurrentFilePath(), notTheSame);
}

// The request of Open, Save As and Restore from Backup; the fields set here are the same.
FileDialogRequest& PrepareFileDialog(std::int16_t mode, std::int32_t filterIndex) {
  FileDialogRequest& request = TheFileDialogRequest();
  request.Mode = mode;
  // RunFileDialog leaves the last chosen directory here. Clearing it makes the dialog start from
  // DefaultInitialDir again.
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
  DropRecoveryRecord();
  // Only a list dialog fills the store, so an empty store has nothing to clear.
  TheQuestionList().ClearQuestions();
  TheEditHistory().Clear();
  TQuestionListDialog dialog(this, "QUESTIONLIST", LoadMode::Show);
  CurrentListDialog = &dialog;
  UnsavedChanges() = false;
  PartialLoad() = false;
  CurrentFilePath().clear();
  OpenedVersion() = FileVersion{};
  EnableFileCommands();
  dialog.Execute();
}

void TMainWindow::CmOpen() {
  if (!CanClose()) return;
  DropRecoveryRecord();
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
  OfferRecovery(this);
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
  if (PartialLoad()) return AsksForSaveAs(this) && CmSaveAs();
  if (!MayWriteOver(this, CurrentFilePath())) return false;
  const int result = SaveWithBackup();
  if (result == kSaved) SavedEverything();
  ShowSaveOutcome(this, result);
  return result == kSaved;
}

bool TMainWindow::CmSaveAs() {
  FileDialogRequest& request = PrepareFileDialog(kFileDialogSaveStyle, 1);
  request.DefaultExtension = "QUS";
  if (RunFileDialog(request) != kFileDialogChosen) return false;
  if (IsFileReadInPart(request.FilePath)) return AsksForSaveAs(this) && CmSaveAs();
  if (!MayWriteOver(this, request.FilePath)) return false;
  ShowBusyCursor();
  const int result = WriteQuestionFile(request.FilePath);
  RestoreCursor();
  // A new version in place is the file from now on; until it is durable the changes count
  // as unsaved.
  if (result != kSaveFailed) {
    CurrentFilePath() = request.FilePath;
    PartialLoad() = false;
  }
  if (result == kSaved) SavedEverything();
  // The new file holds every change so far: the record of the old one has nothing left to
  // keep, and later changes are kept against the new one.
  if (result == kSavedNotDurable) DropRecoveryRecord();
  ShowSaveOutcome(this, result);
  return result == kSaved;
}

void TMainWindow::CmRestoreBackup() {
  FileDialogRequest& request = PrepareFileDialog(kFileDialogSaveStyle, 2);
  request.Title = "Restore from Backup";
  if (RunFileDialog(request) == kFileDialogChosen) {
    std::error_code noDirectory;
    const std::filesystem::path directory = std::filesystem::current_path(noDirectory);
    CurrentFilePath() = (directory / kRestoreTarget).string();
    OpenedVersion() = FileVersion{};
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
