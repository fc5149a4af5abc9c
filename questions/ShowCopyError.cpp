// Apart from the copy itself, so that a program that only expands files does not load the
// windowing layer.
#include "questions/CopyExpandFile.h"

#include "files/UserMessage.h"

void ShowCopyError(std::int32_t code, TWindow* owner) {
  ShowUserMessage(owner, " " + CopyErrorText(code), "LzCopy Error", MB_OK | MB_ICONQUESTION);
}
