#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/MessageStyles.h"

class TWindow;

// The program's own look (used for nearly every message) or the plain system box.
enum class MessageBoxKind { Program, Plain };

struct MessageBoxRequest {
  TWindow* owner = nullptr;
  std::string text;  // UTF-8; "\n" starts a new line
  std::string title;
  unsigned style = MB_OK;
  MessageBoxKind kind = MessageBoxKind::Program;
};

// Shows a modal box and returns the button pressed: IDOK, IDCANCEL, IDYES or IDNO.
// A null owner centres the box over the active window.
int ShowMessageBox(TWindow* owner, std::string_view text, std::string_view title, unsigned style);
int ShowPlainMessageBox(TWindow* owner, std::string_view text, std::string_view title,
                        unsigned style);

// The program window that is active now, or null when none is.
TWindow* ActiveWindow();

// Test seam: while a responder is set, every box goes to it instead of the screen and
// its result is the button pressed. An empty responder restores the real boxes.
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);
