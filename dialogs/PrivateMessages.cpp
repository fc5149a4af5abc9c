#include "dialogs/PrivateMessages.h"

#include "windowing/MessageBox.h"

TWindow* FocusWindowOr(TWindow* parent) {
  TWindow* focusWindow = ActiveWindow();
  return focusWindow != nullptr ? focusWindow : parent;
}
