#include "cli/Output.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/Complaint.h"
#include "cli/InputFile.h"
#include "files/ReplacementFile.h"

namespace {

// Whether path names something that is written in place rather than replaced: anything
// there but a regular file or a folder.
bool NamesStream(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
         !S_ISDIR(status.st_mode);
}

// Writes every byte: 0, or the error number.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

Output::Output(std::string requested)
    : path(std::move(requested)),
      buffer(std::make_unique_for_overwrite<char[]>(2 * kBlock)),
      capacity(2 * kBlock) {
  if (path.empty() || path == kStandardStream) {
    stream = STDOUT_FILENO;
  } else if (NamesStream(path)) {
    stream = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ownsStream = stream >= 0;
    if (stream < 0) error = errno;
  } else {
    file = std::make_unique<ReplacementFile>(path);
    if (!file->IsOpen()) error = file->Error();
  }
}

Output::~Output() {
  if (ownsStream) ::close(stream);
}

void Output::Write(std::string_view bytes) {
  char* const room = Room(bytes.size());
  std::memcpy(room, bytes.data(), bytes.size());
  Wrote(room + bytes.size());
}

void Output::WriteNumbered(std::string_view before, std::size_t number, std::string_view after) {
  // digits10 is one less than the longest number needs: 19 for 64 bits, whose largest value has 20
  // digits.
  constexpr std::size_t kDigits = std::numeric_limits<std::size_t>::digits10 + 1;
  char* end = Room(before.size() + kDigits + after.size());
  end = std::copy(before.begin(), before.end(), end);
  end = std::to_chars(end, end + kDigits, number).ptr;
  Wrote(std::copy(after.begin(), after.end(), end));
}

void Output::MakeRoom(std::size_t n) {
  // Flushing empties the buffer even after a failure, so it can be replaced below without copying
  // anything.
  Flush();
  if (capacity < n) {
    capacity = n;
    buffer = std::make_unique_for_overwrite<char[]>(capacity);
  }
}

// What is buffered is dropped after a failure: nothing more is written.
bool Output::Flush() {
  const std::string_view bytes(buffer.get(), size);
  size = 0;
  if (error != 0) return false;
  if (file) {
    if (!file->Write(bytes)) error = file->Error();
  } else {
    error = WriteAll(stream, bytes);
  }
  return error == 0;
}

bool Output::Commit() {
  if (!Flush()) return false;
  if (file && !(file->Finish() && file->Replace())) error = file->Error();
  if (ownsStream && ::close(stream) != 0) error = errno;
  ownsStream = false;
  return error == 0;
}

bool Output::Placed() const { return file ? file->Placed() : error == 0; }

void Output::Complain() const {
  if (file) {
    ComplainAboutReplacement(path, *file);
  } else {
    ComplainAboutFile(stream == STDOUT_FILENO ? "standard output" : path, error);
  }
}
