#pragma once

class TWindow;

// Utility Functions, Quiz Sets: the quiz sets dialog over the main window, where sets are
// drawn from the open questions and printed or saved until the dialog is closed.
void QuizSetsCommand(TWindow* mainWindow);
