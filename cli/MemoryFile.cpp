#include "cli/MemoryFile.h"

#include <cerrno>

#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile() : fd(memfd_create("qvr", MFD_CLOEXEC)) {
  if (fd < 0) {
    error = errno;
    return;
  }
  path = "/proc/self/fd/" + std::to_string(fd);
}

MemoryFile::~MemoryFile() {
  if (fd >= 0) ::close(fd);
}

bool MemoryFile::Fail() {
  if (error == 0) error = errno;
  return false;
}

bool MemoryFile::Write(std::string_view bytes) {
  if (error != 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int MemoryFile::Rewound() {
  if (error != 0) return -1;
  if (::lseek(fd, 0, SEEK_SET) == 0) return fd;
  Fail();
  return -1;
}
