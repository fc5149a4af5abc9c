#include "questions/QuestionBackup.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreMessages.h"
#include "windowing/ErrorText.h"

namespace {

constexpr std::string_view kBackupExtension = ".qbk";

// Shows the rename failure with both names and gives its error number.
int RenameFailed(TWindow* owner, std::string_view text, int error, const std::string& oldPath,
                 const std::string& newPath) {
  ShowStoreMessage(owner, std::string(text) + ErrorText(error) + "\nOld name = " + oldPath +
                              "\nNew name = " + newPath);
  return error;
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

int RenameToBackup(const std::string& oldPath, const std::string& newPath, TWindow* owner) {
  struct stat oldStatus {};
  struct stat newStatus {};
  // rename() would replace an existing backup silently; it is deleted first instead, so
  // that a backup that cannot be removed is reported. A missing old file leaves the
  // backup alone.
  if (lstat(newPath.c_str(), &newStatus) == 0 && lstat(oldPath.c_str(), &oldStatus) == 0) {
    // A file that is its own backup is kept: deleting it would lose the file.
    if (oldStatus.st_dev == newStatus.st_dev && oldStatus.st_ino == newStatus.st_ino) return 0;
    if (unlink(newPath.c_str()) != 0) {
      return RenameFailed(owner, kDeleteBackupErrorText, errno, oldPath, newPath);
    }
    if (std::rename(oldPath.c_str(), newPath.c_str()) != 0) {
      return RenameFailed(owner, kRenameError2Text, errno, oldPath, newPath);
    }
    return 0;
  }
  if (std::rename(oldPath.c_str(), newPath.c_str()) != 0) {
    return RenameFailed(owner, kRenameError1Text, errno, oldPath, newPath);
  }
  return 0;
}

int SaveWithBackup(TWindow* owner) {
  const std::string path = CurrentFilePath();
  if (RenameToBackup(path, BackupPathOf(path), owner) != 0) return 0;
  return WriteQuestionFile(path, owner);
}
