#include "refbuild/REFBUILD.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "refbuild/ReferenceTableFormat.h"
#include "refbuild/TableWords.h"
#include "windowing/Cursor.h"
#include "windowing/ErrorText.h"
#include "windowing/MessageBox.h"

namespace {

constexpr char kTitle[] = "REFBUILD message";

// The table in file order, zero until the first run fills it.
std::int16_t table[kTableWords];

std::array<unsigned char, kTableBytes> TableBytes() {
  std::array<unsigned char, kTableBytes> bytes{};
  for (std::size_t word = 0; word < kTableWords; ++word) {
    const auto value = static_cast<std::uint16_t>(table[word]);
    bytes[2 * word] = static_cast<unsigned char>(value & 0xFF);
    bytes[2 * word + 1] = static_cast<unsigned char>(value >> 8);
  }
  return bytes;
}

// Opens the table file for writing, locked against every other opener, and cuts it to
// length 0. A refused open leaves no new file behind and an existing one untouched.
int OpenForWriting() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) return -1;
  const std::filesystem::path path = directory / kTableFileName;

  // Without O_NONBLOCK a FIFO of that name would block the open.
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
  bool created = false;
  int fd = open(path.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    fd = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
  }
  if (fd < 0) return -1;

  struct stat status {};
  const bool usable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      flock(fd, LOCK_EX | LOCK_NB) == 0 && ftruncate(fd, 0) == 0;
  if (!usable) {
    if (created) unlink(path.c_str());
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

extern "C" std::int16_t BUILDFILE() {
  FillTableWords(table);
  const int fd = OpenForWriting();
  if (fd < 0) {
    ShowMessageBox(ActiveWindow(), "Something is wrong with the validation file.", kTitle,
                   MB_OK | MB_ICONQUESTION);
    return kBuildFileFailed;
  }

  const CursorShape previousCursor = CurrentCursor();
  SetCurrentCursor(CursorShape::Wait);

  const auto bytes = TableBytes();
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    ShowMessageBox(ActiveWindow(), "Write file error!", kTitle, MB_OK | MB_ICONQUESTION);
    close(fd);
    SetCurrentCursor(previousCursor);
    return kBuildFileFailed;
  }
  ShowMessageBox(ActiveWindow(), "Validation file was successfully created/updated.", kTitle,
                 MB_OK | MB_ICONINFORMATION);

  errno = 0;
  if (close(fd) != 0) {
    const int closeError = errno;
    ShowMessageBox(ActiveWindow(), "Write file error! --" + ErrorText(closeError), kTitle,
                   MB_OK | MB_ICONQUESTION);
  }
  SetCurrentCursor(previousCursor);
  return kBuildFileWritten;
}

extern "C" std::int16_t WEP(std::int16_t) { return 1; }
