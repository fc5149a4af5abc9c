#include "questions/QuestionStore.h"

QuestionList& TheQuestionList() {
  static QuestionList questionList;
  return questionList;
}

EditHistory& TheEditHistory() {
  static EditHistory editHistory;
  return editHistory;
}

std::string& CurrentFilePath() {
  static std::string currentFilePath;
  return currentFilePath;
}

bool& UnsavedChanges() {
  static bool unsavedChanges = false;
  return unsavedChanges;
}

bool& PartialLoad() {
  static bool partialLoad = false;
  return partialLoad;
}

FileVersion& OpenedVersion() {
  static FileVersion openedVersion;
  return openedVersion;
}
