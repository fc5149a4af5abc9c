#pragma once

#include <memory>
#include <string>
#include <string_view>

class ReplacementFile;

// Bytes for standard output or for a file. A file is written complete or not at all: its
// bytes go to a new file beside it, which takes its place (keeping the old file's mode) only
// once every byte is written and synced.
class Output {
 public:
  // Standard output when path is empty.
  explicit Output(std::string path);
  // A file not committed leaves no trace.
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // The error number of the first failure, or 0.
  int Error() const { return error; }
  void Write(std::string_view bytes);
  // Writes out what is buffered and puts a file in place; false when anything failed.
  bool Commit();

 private:
  bool Flush();

  std::unique_ptr<ReplacementFile> file;  // none for standard output
  std::string buffer;
  int error = 0;
};
