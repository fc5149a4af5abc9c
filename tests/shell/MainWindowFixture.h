#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "questions/QuestionFields.h"
#include "shell/TMainWindow.h"
#include "windowing/FileDialog.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

class TQuestionListDialog;

// The real main window over a fresh store, in its own directory, with every message box and
// file dialog answered by the test. The list dialog that a command opens is closed as soon as
// it is filled, after `onList` has seen it.
class MainWindowFixture {
 public:
  MainWindowFixture();
  ~MainWindowFixture();

  TMainWindow& Window() { return *window; }
  MessageBoxRecorder& Boxes() { return boxes; }
  const TempDir& Dir() const { return dir; }

  // Answers the next file dialogs in order: a file name in the test directory, or "" for a
  // cancel. The options of every dialog shown are kept.
  void ChooseFiles(std::vector<std::string> names);
  const std::vector<FileDialogOptions>& FileDialogs() const { return fileDialogs; }

  // Entries the list dialog showed the last time a command ran it; empty when none ran.
  const std::vector<std::string>& ListedEntries() const { return listed; }
  int ListRuns() const { return listRuns; }
  // Runs inside every list dialog before it is closed.
  std::function<void()> onList;

  void Command(unsigned command);
  std::vector<std::string> BoxTexts() const;

 private:
  // Keeps what a filled list dialog shows, runs onList and closes the dialog.
  void TakeList(TQuestionListDialog& dialog);

  TempDir dir;
  MessageBoxRecorder boxes;
  std::unique_ptr<TMainWindow> window;
  std::vector<std::string> answers;
  std::vector<FileDialogOptions> fileDialogs;
  std::vector<std::string> listed;
  int listRuns = 0;
};

// A question line of the file format, from its question text.
std::string QuestionLine(const std::string& question, const std::string& book = "C1",
                         const std::string& reference = "Gen 1:1");
