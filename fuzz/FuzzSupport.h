#pragma once

#include <filesystem>
#include <string_view>

#include "tests/support/TempDir.h"

class MessageBoxRecorder;

// The folder that every input's files go to, removed at the end of the run. It lies on a
// memory file system where there is one, so that file I/O costs little.
TempDir& ScratchFolder();
// Runs work with the scratch folder current, for code that finds its files there; the
// folder the run started in is current again after, so that libFuzzer's own paths hold.
template <typename Work>
auto InScratchFolder(Work work) {
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(ScratchFolder().Path());
  auto result = work();
  std::filesystem::current_path(started);
  return result;
}
// Records every message box, the core's among them, and answers it with its first button,
// for the whole run.
MessageBoxRecorder& Boxes();
// Stops the run, naming the property, when it does not hold: libFuzzer then reports the
// input as a crash and keeps it. The scratch folder goes first.
void Require(bool holds, std::string_view property);
