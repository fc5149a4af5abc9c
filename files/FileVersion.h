#pragma once

#include <cstdint>
#include <string>

#include <sys/types.h>
#include <time.h>

// What tells one version of a file from another: its identity and time stamp, and a hash of
// its bytes where the time stamp is too recent to tell a later change in the same tick.
struct FileVersion {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  bool hashed = false;
  std::uint64_t hash = 0;
};

// The version of the open file fd, read at offsets so where it stands stays; unknown when
// fstat or the read for the hash fails.
FileVersion VersionOfOpenFile(int fd);

// Whether the file at path is no longer version: replaced, written, cut or grown. A version
// not known, or a file that is gone or cannot be read, counts as unchanged: the save that
// follows says what stands in its way.
bool ChangedOnDisk(const std::string& path, const FileVersion& version);

// Gives version its hash, from the file at path while that is still the version; false when
// it is not, or cannot be read.
bool HashVersion(const std::string& path, FileVersion& version);

// The hash of the bytes of the open file fd from its start: 0, or the error number.
int HashOfOpenFile(int fd, std::uint64_t& hash);
