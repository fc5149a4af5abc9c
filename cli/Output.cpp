#include "cli/Output.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a new file gets: the old file's when there is one, else what the umask allows.
mode_t NewFileMode(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int directory =
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return false;
  const bool synced = fsync(directory) == 0;
  close(directory);
  return synced;
}

}  // namespace

Output::Output(std::string target) : path(std::move(target)) {
  if (path.empty()) {
    stream = stdout;
    return;
  }
  const std::filesystem::path targetPath(path);
  temporary =
      (targetPath.parent_path() / ("." + targetPath.filename().string() + ".XXXXXX")).string();
  const int file = mkstemp(temporary.data());
  if (file >= 0 && fchmod(file, NewFileMode(path)) == 0) stream = fdopen(file, "wb");
  if (stream == nullptr) {
    error = errno;
    if (file >= 0) close(file);
    unlink(temporary.c_str());
    temporary.clear();
  }
}

Output::~Output() {
  if (temporary.empty()) return;
  if (stream != nullptr) std::fclose(stream);
  unlink(temporary.c_str());
}

void Output::Write(std::string_view bytes) {
  if (error == 0 && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
    error = errno;
  }
}

bool Output::Commit() {
  if (error == 0 && std::fflush(stream) != 0) error = errno;
  if (temporary.empty()) return error == 0;
  if (error == 0 && fsync(fileno(stream)) != 0) error = errno;
  if (std::fclose(stream) != 0 && error == 0) error = errno;
  stream = nullptr;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) return false;
  temporary.clear();
  if (!SyncFolder(std::filesystem::path(path).parent_path())) error = errno;
  return error == 0;
}
