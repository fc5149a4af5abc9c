#pragma once

#include <cstdint>
#include <limits>

class TWindow;
class TQuestionListDialog;
class TEditQuestionDialog;
class TPrintDialog;

// Private window messages through which a dialog fills its controls once its window exists.
// Each dialog constructor posts its message to the main window, which posts it on.
inline constexpr unsigned WM_FILLQUESTIONLIST = 110;
inline constexpr unsigned WM_SETUPQUESTION = 111;  // wParam: question number or NewQuestionIndex
inline constexpr unsigned WM_INITPRINTDIALOG = 699;

// Asks the edit dialog for a new question: a value no position can take.
inline constexpr std::uint32_t NewQuestionIndex = std::numeric_limits<std::uint32_t>::max();

// Where the private messages go: the main window, and the one dialog of each kind that runs.
// A dialog clears its own entry when it is destroyed.
inline TWindow* MainWindowHandle = nullptr;
inline TQuestionListDialog* CurrentListDialog = nullptr;
inline TEditQuestionDialog* CurrentEditDialog = nullptr;
inline TPrintDialog* CurrentPrintDialog = nullptr;

// The window that has the focus while a dialog is being constructed: the main window, whose
// command constructs it. The given parent when no window is active.
TWindow* FocusWindowOr(TWindow* parent);
