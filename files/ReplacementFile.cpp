#include "files/ReplacementFile.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileCalls.h"
#include "files/FileVersion.h"
#include "files/ReadFully.h"

namespace {

constexpr std::string_view kTemporarySuffix = ".qvr-new";
constexpr std::size_t kCopyBlock = 256 * 1024;

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare bank.txt has an empty parent path, which cannot be opened as a folder; "." stands for
  // it.
  return folder.empty() ? std::string(".") : folder.string();
}

// The fixed hidden name beside target under which its new version is finished.
std::string TemporaryPathOf(const std::string& target) {
  // For data/bank.txt this gives data/.bank.txt.qvr-new. Staying in the same folder keeps the
  // later rename within one file system.
  const std::filesystem::path path(target);
  return (path.parent_path() / ("." + path.filename().string() + std::string(kTemporarySuffix)))
      .string();
}

// Whether an unnamed file can later be given a name through /proc.
bool CanNameUnnamedFiles() {
  static const bool available = ::access("/proc/self/fd", X_OK) == 0;
  return available;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& requested, ReadOnlyTarget readOnly)
    : target(requested) {
  struct stat existing {};
  const bool targetExists = ::lstat(target.c_str(), &existing) == 0;
  if (targetExists) {
    if (S_ISLNK(existing.st_mode)) {
      std::error_code failed;
      target = std::filesystem::canonical(requested, failed).string();
      if (failed) {
        Fail(failed.value());
        return;
      }
    }
    // Not waiting on the open keeps a named pipe from hanging the program.
    lockFd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (lockFd < 0 || ::fstat(lockFd, &existing) != 0) {
      Fail(errno);
      return;
    }
    if (!S_ISREG(existing.st_mode)) {
      Fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
      return;
    }
    if (readOnly == ReadOnlyTarget::Refused && ::access(target.c_str(), W_OK) != 0) {
      Fail(errno);
      return;
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      Fail(EWOULDBLOCK);
      return;
    }
  } else if (errno != ENOENT) {
    Fail(errno);
    return;
  }

  temporaryPath = TemporaryPathOf(target);
  FileCalls& calls = TheFileCalls();
  if (CanNameUnnamedFiles()) {
    fd = calls.open(FolderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    anonymous = fd >= 0;
  }
  if (fd < 0) {
    if (!ClearTemporaryName()) return;
    fd = calls.open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      Fail(errno);
      return;
    }
    named = true;
  }
  if (targetExists) {
    // Best effort: a file system may have no modes, a process may not give files away.
    (void)::fchmod(fd, existing.st_mode & 07777);
    (void)::fchown(fd, existing.st_uid, existing.st_gid);
  }
}

ReplacementFile::~ReplacementFile() {
  if (fd >= 0) TheFileCalls().close(fd);
  // After a rename the temporary name is gone; otherwise the unfinished file is removed. The lock
  // is released last, so it covers this removal.
  if (named && !placed) ::unlink(temporaryPath.c_str());
  if (lockFd >= 0) ::close(lockFd);
}

bool ReplacementFile::Fail(int errorNumber) {
  // A later error does not hide the first: after EIO, a following EBADF leaves EIO in place.
  if (error == 0) error = errorNumber;
  return false;
}

bool ReplacementFile::Write(std::string_view bytes) {
  if (fd < 0) return Fail(EBADF);
  while (!bytes.empty()) {
    const ssize_t written = TheFileCalls().write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail(written < 0 ? errno : ENOSPC);
    // A write may take only part: of 100 bytes with 60 written, the last 40 go round again.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReplacementFile::ClearTemporaryName() {
  if (::unlink(temporaryPath.c_str()) == 0 || errno == ENOENT) return true;
  const int unlinkError = errno;
  std::error_code noFolder;
  const std::filesystem::path absolute = std::filesystem::absolute(temporaryPath, noFolder);
  obstacle = noFolder ? temporaryPath : absolute.string();
  return Fail(unlinkError);
}

bool ReplacementFile::TakeContentsOf(const std::string& source) {
  if (fd < 0) return Fail(EBADF);
  // An unnamed new file is given up for a link; a named one holds the name the link needs,
  // and its file system, which has no unnamed files, is taken to have no links either.
  if (anonymous) {
    if (!ClearTemporaryName()) return false;
    if (TheFileCalls().linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporaryPath.c_str(), 0) == 0) {
      TheFileCalls().close(fd);
      fd = -1;
      anonymous = false;
      named = true;
      finished = true;
      return true;
    }
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
      return Fail(errno);
    }
  }
  const int sourceFd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (sourceFd < 0 || ::fstat(sourceFd, &status) != 0) {
    Fail(errno);
    if (sourceFd >= 0) ::close(sourceFd);
    return false;
  }
  std::vector<char> buffer(kCopyBlock);
  off_t copied = 0;
  ssize_t got;
  while ((got = ReadFully(sourceFd, buffer.data(), buffer.size())) > 0) {
    if (!Write(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) break;
    copied += got;
  }
  if (got < 0) Fail(errno);
  // A source that ended below its size was cut while it was read, and so would its copy be.
  if (got == 0 && copied < status.st_size) Fail(EIO);
  ::close(sourceFd);
  return error == 0 && Finish();
}

bool ReplacementFile::GiveName() {
  if (!anonymous) return true;
  if (!ClearTemporaryName()) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (TheFileCalls().linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporaryPath.c_str(),
                            AT_SYMLINK_FOLLOW) != 0) {
    return Fail(errno);
  }
  named = true;
  return true;
}

bool ReplacementFile::Finish() {
  if (fd < 0) return finished || Fail(EBADF);
  if (error != 0) return false;
  if (TheFileCalls().fsync(fd) != 0) return Fail(errno);
  // Nobody else can have written the file yet: what it is now is what was written.
  version = VersionOfOpenFile(fd);
  if (!GiveName()) return false;
  const int closing = fd;
  fd = -1;
  if (TheFileCalls().close(closing) != 0) return Fail(errno);
  finished = true;
  return true;
}

bool ReplacementFile::MoveTo(const std::string& path) {
  if (!finished) return Fail(EBADF);
  if (TheFileCalls().rename(temporaryPath.c_str(), path.c_str()) != 0) return Fail(errno);
  placed = true;
  return true;
}

bool ReplacementFile::Replace() {
  if (!MoveTo(target)) return false;
  // The rename has already happened here: false from the folder sync means the new version is in
  // place but may not survive a power cut.
  const int syncError = SyncFolderOf(target);
  return syncError == 0 || Fail(syncError);
}

int SyncFolderOf(const std::string& path) {
  FileCalls& calls = TheFileCalls();
  const int folder = calls.open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (folder < 0) return errno;
  // Some file systems cannot sync a folder at all; their renames are as durable as they get.
  int result = calls.fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
  // A failed close counts only if the sync went well, so the earlier error is the one returned.
  if (calls.close(folder) != 0 && result == 0) result = errno;
  return result;
}
