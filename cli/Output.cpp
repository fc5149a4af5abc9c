#include "cli/Output.h"

#include <cerrno>
#include <cstdio>

#include "files/ReplacementFile.h"

namespace {

constexpr std::size_t kBlock = 256 * 1024;

}  // namespace

Output::Output(std::string path) {
  if (path.empty()) return;
  file = std::make_unique<ReplacementFile>(path);
  if (!file->IsOpen()) error = file->Error();
}

Output::~Output() = default;

void Output::Write(std::string_view bytes) {
  if (error != 0) return;
  buffer.append(bytes);
  if (buffer.size() >= kBlock) Flush();
}

bool Output::Flush() {
  if (error != 0) return false;
  if (file) {
    if (!file->Write(buffer)) error = file->Error();
  } else if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size() ||
             std::fflush(stdout) != 0) {
    error = errno;
  }
  buffer.clear();
  return error == 0;
}

bool Output::Commit() {
  if (!Flush()) return false;
  if (file && !(file->Finish() && file->Replace())) error = file->Error();
  return error == 0;
}
