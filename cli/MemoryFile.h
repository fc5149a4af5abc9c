#pragma once

#include <string>
#include <string_view>

// A file held in memory only, with a path through which a library that opens files by name
// can write it. A write into memory cannot meet a full disk.
class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  bool IsOpen() const { return fd >= 0; }
  // The error number of the first failure, or 0.
  int Error() const { return error; }
  const std::string& Path() const { return path; }

  // Appends bytes; false when memory runs out.
  bool Write(std::string_view bytes);
  // The file's descriptor, moved back to its start for reading; -1 after a failure.
  int Rewound();

 private:
  bool Fail();

  int fd = -1;
  int error = 0;
  std::string path;
};
