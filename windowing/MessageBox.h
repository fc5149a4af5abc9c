#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "windowing/StandardIds.h"

class TWindow;

// Message box styles: one button set combined with one icon.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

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
