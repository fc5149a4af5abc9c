#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/MessageBoxRecorder.h"
#include "windowing/CoreNotices.h"

namespace {

constexpr char kMemoryFolder[] = "/dev/shm";

}  // namespace

TempDir& ScratchFolder() {
  static TempDir* folder = [] {
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(kMemoryFolder, error)) {
      // Must come before the folder is made; a TMPDIR already set is kept.
      setenv("TMPDIR", kMemoryFolder, 0);
    }
    const std::filesystem::path started = std::filesystem::current_path();
    static TempDir made;
    std::filesystem::current_path(started);
    return &made;
  }();
  return *folder;
}

MessageBoxRecorder& Boxes() {
  // The core's boxes reach the recorder through the windowing layer's.
  static MessageBoxRecorder* boxes = [] {
    BindCoreNoticesToWindowing();
    static MessageBoxRecorder made;
    return &made;
  }();
  return *boxes;
}

void Require(bool holds, std::string_view property) {
  if (holds) return;
  // A string_view need not end in a NUL, so its length is passed.
  std::fprintf(stderr, "Property does not hold: %.*s\n", static_cast<int>(property.size()),
               property.data());
  // The abort skips the folder's own clean-up.
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder().Path(), ignored);
  std::abort();
}
