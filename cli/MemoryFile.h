#pragma once

#include <string>

// A file held in memory only, with a path through which a library that opens files by name
// can write it. A write into memory cannot meet a full disk.
class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  bool IsOpen() const { return fd >= 0; }
  // The error number of a failed creation, or 0.
  int Error() const { return error; }
  const std::string& Path() const { return path; }

 private:
  int fd = -1;
  int error = 0;
  std::string path;
};
