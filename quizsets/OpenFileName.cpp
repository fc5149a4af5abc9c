#include "quizsets/OpenFileName.h"

#include <filesystem>

#include "questions/QuestionStore.h"

namespace {

constexpr const char* kUntitled = "Untitled";

}  // namespace

std::string OpenFileName() {
  const std::filesystem::path path = CurrentFilePath();
  return path.has_filename() ? path.filename().string() : kUntitled;
}

std::string OpenFileBaseName() {
  const std::filesystem::path path = CurrentFilePath();
  return path.has_stem() ? path.stem().string() : kUntitled;
}
