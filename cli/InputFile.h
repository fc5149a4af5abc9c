#pragma once

#include <functional>
#include <string>
#include <string_view>

// The name that stands for standard input, and for standard output after -o.
inline constexpr std::string_view kStandardStream = "-";

// Opens what a command reads: standard input for "-", else the file at path. A regular file
// is read as it is; a pipe, a FIFO (waited on until a program writes it, as any reader of
// one waits) or a device is read as a stream. Gives a descriptor to close, or -1 with errno
// set (EISDIR for a folder).
int OpenInput(const std::string& path);

// What OpenInput opens, closed when this goes.
class OpenedInput {
 public:
  explicit OpenedInput(const std::string& path) : fd(OpenInput(path)) {}
  ~OpenedInput();
  OpenedInput(const OpenedInput&) = delete;
  OpenedInput& operator=(const OpenedInput&) = delete;

  // The descriptor, or -1 with errno set as OpenInput left it.
  int Fd() const { return fd; }

 private:
  int fd;
};

// Reads what OpenInput opens block by block into take, until its end or until take gives
// false; false after a line on standard error when it cannot be read.
bool ReadBlocks(const std::string& path, const std::function<bool(std::string_view)>& take);

class MemoryFile;
// Makes path name what can be read more than once: a regular file is left as it is; anything
// else is copied into copy, which path then names. False after a line on standard error.
bool MakeRereadable(std::string& path, MemoryFile& copy);
