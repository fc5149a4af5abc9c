#include "files/ReadFully.h"

#include <cerrno>

#include "files/FileCalls.h"

namespace {

constexpr off_t kWhereItStands = -1;

ssize_t ReadFrom(int fd, void* bytes, std::size_t count, off_t at) {
  char* next = static_cast<char*>(bytes);
  std::size_t done = 0;
  while (done < count) {
    const FileCalls& calls = TheFileCalls();
    const ssize_t got = at == kWhereItStands
                            ? calls.read(fd, next + done, count - done)
                            : calls.pread(fd, next + done, count - done, at + off_t(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

ssize_t ReadFully(int fd, void* bytes, std::size_t count) {
  return ReadFrom(fd, bytes, count, kWhereItStands);
}

ssize_t ReadFully(int fd, void* bytes, std::size_t count, off_t at) {
  return ReadFrom(fd, bytes, count, at);
}
