#include "cli/InputFile.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/Complaint.h"
#include "cli/MemoryFile.h"
#include "files/ReadFully.h"

int OpenInput(const std::string& path) {
  if (path == kStandardStream) return ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return -1;
  struct stat status {};
  if (::fstat(file, &status) != 0 || S_ISDIR(status.st_mode)) {
    const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
    ::close(file);
    errno = error;
    return -1;
  }
  return file;
}

OpenedInput::~OpenedInput() {
  if (fd >= 0) ::close(fd);
}

bool ReadBlocks(const std::string& path, const std::function<bool(std::string_view)>& take) {
  const OpenedInput opened(path);
  const int file = opened.Fd();
  int error = file < 0 ? errno : 0;
  std::vector<char> block(1024 * 1024);
  while (error == 0) {
    const ssize_t got = ReadFully(file, block.data(), block.size());
    if (got < 0) error = errno;
    if (got <= 0 || !take(std::string_view(block.data(), static_cast<std::size_t>(got)))) break;
    // A short block is the end: a terminal is not asked for a second one.
    if (static_cast<std::size_t>(got) < block.size()) break;
  }
  if (error != 0) ComplainAboutFile(path, error);
  return error == 0;
}

bool MakeRereadable(std::string& path, MemoryFile& copy) {
  struct stat status {};
  if (path != kStandardStream && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    return true;
  }
  if (!copy.IsOpen()) {
    ComplainAboutFile(path, copy.Error());
    return false;
  }
  bool written = true;
  const bool read = ReadBlocks(path, [&](std::string_view block) {
    written = copy.Write(block);
    return written;
  });
  if (read && !written) ComplainAboutFile(path, copy.Error());
  if (!(read && written)) return false;
  path = copy.Path();
  return true;
}
