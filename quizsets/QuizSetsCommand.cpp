#include "quizsets/QuizSetsCommand.h"

#include "quizsets/TQuizSetsDialog.h"

void QuizSetsCommand(TWindow* mainWindow) {
  TQuizSetsDialog dialog(mainWindow);
  dialog.Execute();
}
