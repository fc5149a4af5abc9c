#include "questions/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ReadFully.h"

int OpenRegularFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return -1;
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    // Chosen before close, which may change errno.
    const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    close(file);
    errno = error;
    return -1;
  }
  // Only the open had to be non-blocking.
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
  return file;
}

int ReadToEnd(int file, std::string& bytes) {
  constexpr std::size_t kBlock = 64 * 1024;
  try {
    for (;;) {
      const std::size_t start = bytes.size();
      bytes.resize(start + kBlock);
      const ssize_t got = ReadFully(file, bytes.data() + start, kBlock);
      const int error = got < 0 ? errno : 0;
      bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
      if (error != 0) return error;
      if (got < static_cast<ssize_t>(kBlock)) return 0;
    }
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
}
