#pragma once

#include <cstdint>

// A message to a window: its number and its two parameters.
struct TMessage {
  unsigned message = 0;
  std::uint32_t wParam = 0;
  std::int32_t lParam = 0;
};

inline constexpr unsigned WM_COMMAND = 0x0111;
// A control asks for its context menu: wParam is its id, lParam the screen point of the
// click (PackPoint) or kContextMenuFromKeyboard.
inline constexpr unsigned WM_CONTEXTMENU = 0x007B;
inline constexpr std::int32_t kContextMenuFromKeyboard = -1;
inline constexpr unsigned WM_USER = 0x0400;

// Button messages answered by radio buttons and check boxes.
inline constexpr unsigned BM_GETCHECK = 1024;  // result non-zero when checked
inline constexpr unsigned BM_SETCHECK = 1025;  // wParam 1 checks, 0 clears

// Notification codes a child control sends with WM_COMMAND (high word of lParam).
inline constexpr unsigned BN_CLICKED = 0;
inline constexpr unsigned LBN_SELCHANGE = 1;
inline constexpr unsigned LBN_DBLCLK = 2;
inline constexpr unsigned EN_SETFOCUS = 0x0100;
inline constexpr unsigned EN_CHANGE = 0x0300;

// A WM_COMMAND from child control `id` with notification `code`. The low word of lParam
// is non-zero for a control, zero for a menu command or an accelerator.
inline TMessage ControlNotification(int id, unsigned code) {
  return {WM_COMMAND, static_cast<std::uint32_t>(id) & 0xFFFFu,
          static_cast<std::int32_t>((code << 16) | 1u)};
}
inline bool IsControlNotification(const TMessage& message) {
  return message.message == WM_COMMAND && (message.lParam & 0xFFFF) != 0;
}
// A point on the screen as one parameter: x in the low word, y in the high word, each signed.
inline std::int32_t PackPoint(int x, int y) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(y) << 16) | (static_cast<std::uint32_t>(x) & 0xFFFFu));
}
inline int PointX(std::int32_t packed) { return static_cast<std::int16_t>(packed & 0xFFFF); }
inline int PointY(std::int32_t packed) { return static_cast<std::int16_t>((packed >> 16) & 0xFFFF); }
inline unsigned NotifyCode(const TMessage& message) {
  return (static_cast<std::uint32_t>(message.lParam) >> 16) & 0xFFFFu;
}
