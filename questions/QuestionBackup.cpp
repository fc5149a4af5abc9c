#include "questions/QuestionBackup.h"

#include <cerrno>

#include <sys/stat.h>

#include "files/ErrorText.h"
#include "files/ReplacementFile.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreMessages.h"

namespace {

constexpr std::string_view kBackupExtension = ".qbk";

// The text of a rename failure, with both names.
std::string RenameFailureText(std::string_view text, int error, const std::string& oldPath,
                              const std::string& newPath) {
  return std::string(text) + ErrorText(error) + "\nOld name = " + oldPath +
         "\nNew name = " + newPath;
}

// Shows the rename failure of file, with what stands in its way if anything; gives kSaveFailed.
int RenameFailed(TWindow* owner, std::string_view text, const ReplacementFile& file,
                 const std::string& oldPath, const std::string& newPath) {
  ShowStoreMessage(owner,
                   NamingObstacle(RenameFailureText(text, file.Error(), oldPath, newPath), file));
  return kSaveFailed;
}

}  // namespace

std::string BackupPathOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  const std::size_t extensionStart =
      dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
  std::string backupPath(path.substr(0, extensionStart));
  backupPath += kBackupExtension;
  return backupPath;
}

int RenameToBackup(const std::string& currentPath, const std::string& backupPath,
                   ReplacementFile& newVersion, TWindow* owner) {
  // An older backup that cannot be replaced is reported as one that cannot be deleted.
  struct stat older {};
  const std::string_view backupFailure =
      ::lstat(backupPath.c_str(), &older) == 0 ? kDeleteBackupErrorText : kRenameError1Text;
  // The backup-to-be is another name of the current file until the new version is in place.
  ReplacementFile backup(backupPath, ReplacementFile::ReadOnlyTarget::Replaced);
  if (!backup.IsOpen()) {
    return RenameFailed(owner, backupFailure, backup, currentPath, backupPath);
  }
  if (!backup.TakeContentsOf(currentPath)) {
    return RenameFailed(owner, kRenameError1Text, backup, currentPath, backupPath);
  }
  if (!newVersion.MoveTo(currentPath)) {
    return RenameFailed(owner, kRenameError2Text, newVersion, currentPath, backupPath);
  }
  OpenedVersion() = newVersion.Version();
  if (!backup.MoveTo(backupPath)) {
    // The current version goes back to its name; the older backup was never touched. The
    // first failure stays the one reported.
    backup.MoveTo(currentPath);
    return RenameFailed(owner, backupFailure, backup, currentPath, backupPath);
  }
  if (const int error = SyncFolderOf(currentPath); error != 0) {
    ShowStoreError(owner, kNotDurableText, error);
    return kSavedNotDurable;
  }
  return kSaved;
}

int SaveWithBackup(TWindow* owner) {
  const std::string path = CurrentFilePath();
  const std::string backupPath = BackupPathOf(path);
  struct stat current {};
  if (::stat(path.c_str(), &current) != 0) {
    ShowStoreMessage(owner, RenameFailureText(kRenameError1Text, errno, path, backupPath));
    return kSaveFailed;
  }
  // A file that is its own backup (a backup opened and saved) is simply replaced.
  struct stat backup {};
  if (::stat(backupPath.c_str(), &backup) == 0 && backup.st_dev == current.st_dev &&
      backup.st_ino == current.st_ino) {
    return WriteQuestionFile(path, owner);
  }

  ReplacementFile newVersion(path);
  if (!newVersion.IsOpen()) {
    ShowStoreMessage(owner, NamingObstacle(std::string(kOutputFileErrorText), newVersion));
    return kSaveFailed;
  }
  if (!WriteQuestions(newVersion, owner)) return kSaveFailed;
  return RenameToBackup(newVersion.Target(), backupPath, newVersion, owner);
}
