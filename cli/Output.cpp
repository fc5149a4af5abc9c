#include "cli/Output.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "cli/Complaint.h"
#include "files/ReplacementFile.h"

Output::Output(std::string requested)
    : path(std::move(requested)),
      buffer(std::make_unique_for_overwrite<char[]>(2 * kBlock)),
      capacity(2 * kBlock) {
  if (path.empty()) return;
  file = std::make_unique<ReplacementFile>(path);
  if (!file->IsOpen()) error = file->Error();
}

Output::~Output() = default;

void Output::Write(std::string_view bytes) {
  char* const room = Room(bytes.size());
  std::memcpy(room, bytes.data(), bytes.size());
  Wrote(room + bytes.size());
}

void Output::WriteNumbered(std::string_view before, std::size_t number, std::string_view after) {
  constexpr std::size_t kDigits = std::numeric_limits<std::size_t>::digits10 + 1;
  char* end = Room(before.size() + kDigits + after.size());
  end = std::copy(before.begin(), before.end(), end);
  end = std::to_chars(end, end + kDigits, number).ptr;
  Wrote(std::copy(after.begin(), after.end(), end));
}

void Output::MakeRoom(std::size_t n) {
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
  } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
             std::fflush(stdout) != 0) {
    error = errno;
  }
  return error == 0;
}

bool Output::Commit() {
  if (!Flush()) return false;
  if (file && !(file->Finish() && file->Replace())) error = file->Error();
  return error == 0;
}

bool Output::Placed() const { return file && file->Placed(); }

void Output::Complain() const {
  if (file) {
    ComplainAboutReplacement(path, *file);
  } else {
    ComplainAboutFile("standard output", error);
  }
}
