#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editing/TEditQuestionDialog.h"
#include "questionlist/TQuestionListDialog.h"
#include "questions/QuestionFields.h"
#include "shell/TMainWindow.h"
#include "tests/support/DialogControls.h"

// Runs the program's real dialogs the way the file commands do: over a main window that
// relays the private messages. Test steps run from inside the running modal loop, each once
// its dialog has been set up.
class DialogDriver {
 public:
  // Installs the program's resources, creates the main window and empties the store.
  DialogDriver();
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  TMainWindow& MainWindow() { return mainWindow; }

  // Runs the list dialog and gives its result; act runs once the list is filled. A list
  // left open is closed with Cancel.
  int RunList(LoadMode mode, const std::function<void(TQuestionListDialog&)>& act);
  // Queues a step for the edit dialog that runs next (or runs now, once it is set up);
  // steps run one after the other, each on the edit dialog that is set up when it comes.
  void OnEditDialog(std::function<void(TEditQuestionDialog&)> step);
  // Steps for the next edit dialog: the question's text changed and saved; or every field of
  // a new question filled (book 42, 3:1, Triple, answer C, answers "x") and saved.
  void SaveQuestionText(std::string text);
  void SaveNewQuestion(std::string text);

 private:
  TMainWindow mainWindow;
};

// A complete, valid question (Gen 1:1, Double, answer B) with the given text.
QuestionFields SampleQuestion(std::string_view question, char deleted = kNotDeletedMark);
