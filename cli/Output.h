#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class ReplacementFile;

// Bytes for standard output or for a file. A file is written complete or not at all: its
// bytes go to a new file beside it, which takes its place (keeping the old file's mode) only
// once every byte is written and synced. What is not a file to replace (a device such as
// /dev/null, a FIFO) is written as a stream.
class Output {
 public:
  // Standard output when path is empty or "-".
  explicit Output(std::string path);
  // A file not committed leaves no trace.
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // The error number of the first failure, or 0.
  int Error() const { return error; }
  // Whether the bytes go to a stream as they are written, not to a file put in place.
  bool IsStream() const { return !file; }
  void Write(std::string_view bytes);
  // Writes before, the number in decimal and after, as one piece.
  void WriteNumbered(std::string_view before, std::size_t number, std::string_view after = {});
  // Room for n bytes after what is buffered, to be written in place and kept with Wrote.
  // Inline, as is Wrote: export asks for room once a record.
  char* Room(std::size_t n) {
    if (capacity - size < n) MakeRoom(n);
    return buffer.get() + size;
  }
  // Keeps what was written in the room up to end.
  void Wrote(const char* end) {
    size = static_cast<std::size_t>(end - buffer.get());
    if (size >= kBlock) Flush();
  }
  // Writes out what is buffered; false when anything failed.
  bool Flush();
  // Writes out what is buffered and puts a file in place; false when anything failed.
  bool Commit();
  // Whether the bytes reached their place: the new file took its name, even if a later step
  // failed; a stream took every byte.
  bool Placed() const;
  // One line on standard error on the first failure, naming the file or standard output.
  void Complain() const;

 private:
  // What is buffered is written out once it reaches a block.
  static constexpr std::size_t kBlock = 256 * 1024;

  // Writes out what is buffered and grows the buffer to n bytes if it is smaller.
  void MakeRoom(std::size_t n);

  std::string path;
  std::unique_ptr<ReplacementFile> file;  // none for a stream
  int stream = -1;
  bool ownsStream = false;
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;
  std::size_t size = 0;
  int error = 0;
};
