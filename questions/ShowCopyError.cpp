// Apart from the copy itself, so that a program that only expands files does not load the
// windowing layer.
#include "questions/CopyExpandFile.h"

#include "windowing/MessageBox.h"

void ShowCopyError(std::int32_t code, TWindow* owner) {
  ShowMessageBox(owner, " " + CopyErrorText(code), "LzCopy Error", MB_OK | MB_ICONQUESTION);
}
