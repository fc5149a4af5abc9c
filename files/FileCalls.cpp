#include "files/FileCalls.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The system's open is variadic and does not match the three-parameter pointer, so it needs this
// wrapper.
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

}  // namespace

FileCalls SystemFileCalls() {
  return FileCalls{
      .open = OpenFile,
      .read = ::read,
      .pread = ::pread,
      .write = ::write,
      .fsync = ::fsync,
      .fdatasync = ::fdatasync,
      .close = ::close,
      .linkat = ::linkat,
      .rename = std::rename,
  };
}

FileCalls& TheFileCalls() {
  static FileCalls calls = SystemFileCalls();
  return calls;
}
