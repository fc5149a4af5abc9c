#include "files/FileVersion.h"

#include <cerrno>
#include <functional>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ReadFully.h"

namespace {

constexpr std::size_t kHashBlock = 256 * 1024;
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325u;
constexpr std::uint64_t kHashMultiplier = 0x100000001b3u;
// Stamps in whole seconds may come from a file system that keeps two-second ones.
constexpr time_t kWholeSecondGranularity = 2;

bool operator<(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// Whether a write after now would surely give the file a later time stamp than modified.
// The kernel stamps a file from its coarse clock, so a stamp from the tick we are in
// could be given again.
bool StampTellsLaterWrites(const timespec& modified) {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return false;
  if (modified.tv_nsec == 0) return modified.tv_sec + kWholeSecondGranularity <= now.tv_sec;
  return modified < now;
}

FileVersion VersionOfStatus(const struct stat& status) {
  FileVersion version;
  version.known = true;
  version.device = status.st_dev;
  version.inode = status.st_ino;
  version.size = status.st_size;
  version.modified = status.st_mtim;
  return version;
}

bool SameStatus(const FileVersion& a, const FileVersion& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// The file at path opened for reading, with whether it is still version by its identity and
// time stamp; -1 when it cannot be opened or looked at.
int OpenBeside(const std::string& path, const FileVersion& version, bool& sameStatus) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    return -1;
  }
  sameStatus = S_ISREG(status.st_mode) && SameStatus(VersionOfStatus(status), version);
  return fd;
}

}  // namespace

int HashOfOpenFile(int fd, std::uint64_t& hash) {
  std::vector<char> block(kHashBlock);
  std::uint64_t value = kHashStart;
  off_t at = 0;
  for (;;) {
    const ssize_t got = ReadFully(fd, block.data(), block.size(), at);
    if (got < 0) return errno;
    if (got == 0) break;
    value = value * kHashMultiplier ^
            std::hash<std::string_view>{}(std::string_view(block.data(), std::size_t(got)));
    at += got;
  }
  hash = value;
  return 0;
}

FileVersion VersionOfOpenFile(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return FileVersion{};
  FileVersion version = VersionOfStatus(status);
  if (!StampTellsLaterWrites(version.modified)) {
    if (HashOfOpenFile(fd, version.hash) != 0) return FileVersion{};
    version.hashed = true;
  }
  return version;
}

bool HashVersion(const std::string& path, FileVersion& version) {
  if (version.hashed) return true;
  if (!version.known) return false;
  bool same = false;
  const int fd = OpenBeside(path, version, same);
  if (fd < 0) return false;
  std::uint64_t hash = 0;
  same = same && HashOfOpenFile(fd, hash) == 0;
  ::close(fd);
  if (same) {
    version.hash = hash;
    version.hashed = true;
  }
  return same;
}

bool ChangedOnDisk(const std::string& path, const FileVersion& version) {
  if (!version.known) return false;
  bool same = false;
  const int fd = OpenBeside(path, version, same);
  if (fd < 0) return false;
  bool changed = !same;
  std::uint64_t hash = 0;
  if (!changed && version.hashed && HashOfOpenFile(fd, hash) == 0) changed = hash != version.hash;
  ::close(fd);
  return changed;
}
