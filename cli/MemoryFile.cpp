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
