#include "reference/ReferenceTable.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ErrorText.h"
#include "files/ReadFully.h"
#include "files/UserMessage.h"
#include "files/WaitCursor.h"
#include "questions/RegularFile.h"
#include "refbuild/REFBUILD.h"

namespace {

constexpr char kTableTitle[] = "ROZOZADA response";
constexpr char kReadTitle[] = "TQVREApp response";

// Opens the table file for reading, locked against every other opener; -1 when it cannot be
// opened. Only a regular file of exactly the table's size counts: a short or long file is
// not a table (a build cut short by a full disk leaves one), and is treated as missing. A
// file system without locks is read unlocked.
int OpenForReading() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) return -1;
  const int fd = OpenRegularFile((directory / kTableFileName).string());
  if (fd < 0) return -1;
  struct stat status {};
  const bool lockedElsewhere = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (lockedElsewhere || fstat(fd, &status) != 0 ||
      status.st_size != static_cast<off_t>(kTableBytes)) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int LoadReferenceTable() {
  int fd = OpenForReading();
  if (fd < 0) {
    BUILDFILE();
    fd = OpenForReading();
    if (fd < 0) {
      ShowUserMessage(ActiveUserWindow(), "Something is wrong with the validation file",
                      kTableTitle, MB_OK | MB_ICONQUESTION);
      return 0;
    }
  }

  BeginBusyCursor();
  char bytes[kTableBytes];
  // A whole table's bytes, or the file is not read.
  if (ReadFully(fd, bytes, kTableBytes) != static_cast<ssize_t>(kTableBytes)) {
    close(fd);
    ShowUserMessage(ActiveUserWindow(), "Read file error! --", kReadTitle,
                    MB_OK | MB_ICONQUESTION);
    EndBusyCursor();
    return 0;
  }
  TakeReferenceTable(std::string_view(bytes, kTableBytes));

  errno = 0;
  if (close(fd) != 0) {
    const int closeError = errno;
    ShowUserMessage(ActiveUserWindow(), "Write file error! --" + ErrorText(closeError),
                    kTableTitle, MB_OK | MB_ICONQUESTION);
    return 0;
  }
  return 1;
}

void RefreshReferenceTable() {
  const CursorKeeper keeper;
  BeginBusyCursor();
  BUILDFILE();
  LoadReferenceTable();
}
