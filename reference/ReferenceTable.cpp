#include "reference/ReferenceTable.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include <sys/file.h>
#include <unistd.h>

#include "questions/RegularFile.h"
#include "refbuild/REFBUILD.h"
#include "windowing/BusyCursor.h"
#include "windowing/Cursor.h"
#include "windowing/ErrorText.h"
#include "windowing/MessageBox.h"

ReferenceTableWords ReferenceTable{};

namespace {

constexpr char kTableTitle[] = "ROZOZADA response";
constexpr char kReadTitle[] = "TQVREApp response";

// Opens the table file for reading, locked against every other opener; -1 when it cannot be
// opened. Only a regular file counts.
int OpenForReading() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) return -1;
  const int fd = OpenRegularFile((directory / kTableFileName).string());
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads up to a whole table's bytes from the start of the file; the count read.
std::size_t ReadTableBytes(int fd, unsigned char* bytes) {
  std::size_t count = 0;
  while (count < kTableBytes) {
    const ssize_t got = read(fd, bytes + count, kTableBytes - count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    count += static_cast<std::size_t>(got);
  }
  return count;
}

// Puts the bytes read over the start of the table, low byte of each word first; the bytes
// not read leave the table as it was.
void StoreTableBytes(const unsigned char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    auto word = static_cast<std::uint16_t>(ReferenceTable[i / 2]);
    const unsigned shift = i % 2 == 0 ? 0 : 8;
    word = static_cast<std::uint16_t>((word & ~(0xFFu << shift)) | (unsigned{bytes[i]} << shift));
    ReferenceTable[i / 2] = static_cast<std::int16_t>(word);
  }
}

}  // namespace

int LoadReferenceTable() {
  int fd = OpenForReading();
  if (fd < 0) {
    BUILDFILE();
    fd = OpenForReading();
    if (fd < 0) {
      ShowMessageBox(ActiveWindow(), "Something is wrong with the validation file", kTableTitle,
                     MB_OK | MB_ICONQUESTION);
      return 0;
    }
  }

  ShowBusyCursor();
  unsigned char bytes[kTableBytes];
  const std::size_t count = ReadTableBytes(fd, bytes);
  if (count == 0) {
    close(fd);
    ShowMessageBox(ActiveWindow(), "Read file error! --", kReadTitle, MB_OK | MB_ICONQUESTION);
    RestoreCursor();
    return 0;
  }
  StoreTableBytes(bytes, count);

  errno = 0;
  if (close(fd) != 0) {
    const int closeError = errno;
    ShowMessageBox(ActiveWindow(), "Write file error! --" + ErrorText(closeError), kTableTitle,
                   MB_OK | MB_ICONQUESTION);
    return 0;
  }
  return 1;
}

void RefreshReferenceTable() {
  const CursorShape previousCursor = CurrentCursor();
  ShowBusyCursor();
  BUILDFILE();
  LoadReferenceTable();
  SetCurrentCursor(previousCursor);
}
