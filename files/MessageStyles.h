#pragma once

// Message styles: one button set combined with one icon.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// The button set and the icon of a style.
inline constexpr unsigned kMessageButtonsMask = 0x0F;
inline constexpr unsigned kMessageIconMask = 0xF0;

// Answers of a message, and results of modal runs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The answer of a message closed without a button: Cancel where there is one, else the only
// answer there is.
constexpr int ClosedMessageAnswer(unsigned style) {
  switch (style & kMessageButtonsMask) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    default: return IDCANCEL;
  }
}
