#include "quizsets/SaveDrawnSets.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/ErrorText.h"
#include "files/ReplacementFile.h"
#include "questions/QuestionStore.h"
#include "questions/StoreMessages.h"
#include "quizsets/OpenFileName.h"
#include "quizsets/QuizSetFiles.h"
#include "windowing/BusyCursor.h"
#include "windowing/FileDialog.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kTitle = "Quiz Sets";
constexpr const char* kFolderDialogTitle = "Save Sets";

std::vector<std::string> SetFilePaths(const std::string& folder, int count) {
  const std::string prefix = folder + "/" + OpenFileBaseName();
  std::vector<std::string> paths;
  for (int number = 1; number <= count; ++number) paths.push_back(QuizSetFilePath(prefix, number, count));
  return paths;
}

bool MayWriteOver(TWindow* owner, const std::vector<std::string>& paths, const std::string& folder) {
  const bool anyThere = std::any_of(paths.begin(), paths.end(), [](const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
  });
  return !anyThere ||
         ShowMessageBox(owner, "Set files of " + OpenFileBaseName() + " are in " + folder +
                                   " already.\nReplace them?",
                        kTitle, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// What stopped the writing of a set file: said as a save says it.
std::string WriteFailureText(const std::string& path, const ReplacementFile& file) {
  if (file.Placed()) {
    return path + " is in place but may not survive a power cut --" + ErrorText(file.Error());
  }
  return NamingObstacle("Could not write " + path + " --" + ErrorText(file.Error()), file);
}

}  // namespace

void SaveDrawnSets(TWindow* owner, const std::vector<QuizSet>& sets) {
  FileDialogOptions options;
  options.owner = owner;
  options.title = kFolderDialogTitle;
  options.mode = FileDialogMode::Folder;
  options.startDirectory = std::filesystem::path(CurrentFilePath()).parent_path().string();
  const FileDialogOutcome chosen = ShowFileDialog(options);
  if (chosen.ending != FileDialogEnding::Chosen) return;

  const std::string& folder = chosen.path;
  const int count = static_cast<int>(sets.size());
  const std::vector<std::string> paths = SetFilePaths(folder, count);
  if (!MayWriteOver(owner, paths, folder)) return;

  ShowBusyCursor();
  for (int set = 0; set < count; ++set) {
    ReplacementFile file(paths[set]);
    if (!WriteQuizSetFile(file, TheQuestionList(), sets[set])) {
      RestoreCursor();
      ShowMessageBox(owner, WriteFailureText(paths[set], file), kTitle, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  RestoreCursor();
  ShowMessageBox(owner, std::to_string(count) + " set files were saved in " + folder + ".", kTitle,
                 MB_OK | MB_ICONINFORMATION);
}
