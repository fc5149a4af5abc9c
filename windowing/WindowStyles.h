/*
 * Bit flags to be joined with | into one style value; WindowFlagsOf tests three of them to choose
 * title bar buttons. The DS_, ES_ and LBS_ groups share low bits, such as 0x0080, so a style can
 * be read only together with the kind of window it belongs to.
 */
#pragma once

// Style flags of windows, dialogs and their controls.
inline constexpr unsigned WS_OVERLAPPED = 0x00000000u;
inline constexpr unsigned WS_POPUP = 0x80000000u;
// Two bits, one of them WS_BORDER: style & WS_CAPTION is non-zero for a border alone.
inline constexpr unsigned WS_CAPTION = 0x00C00000u;
inline constexpr unsigned WS_BORDER = 0x00800000u;
inline constexpr unsigned WS_VSCROLL = 0x00200000u;
inline constexpr unsigned WS_HSCROLL = 0x00100000u;
inline constexpr unsigned WS_SYSMENU = 0x00080000u;
inline constexpr unsigned WS_THICKFRAME = 0x00040000u;
inline constexpr unsigned WS_GROUP = 0x00020000u;
inline constexpr unsigned WS_TABSTOP = 0x00010000u;
// This bit equals WS_GROUP, and the next WS_TABSTOP.
inline constexpr unsigned WS_MINIMIZEBOX = 0x00020000u;
inline constexpr unsigned WS_MAXIMIZEBOX = 0x00010000u;
inline constexpr unsigned WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

inline constexpr unsigned DS_MODALFRAME = 0x0080u;

inline constexpr unsigned ES_LEFT = 0x0000u;
inline constexpr unsigned ES_MULTILINE = 0x0004u;
inline constexpr unsigned ES_AUTOVSCROLL = 0x0040u;
inline constexpr unsigned ES_AUTOHSCROLL = 0x0080u;
inline constexpr unsigned ES_READONLY = 0x0800u;
inline constexpr unsigned ES_WANTRETURN = 0x1000u;

inline constexpr unsigned LBS_NOTIFY = 0x0001u;
inline constexpr unsigned LBS_USETABSTOPS = 0x0080u;
inline constexpr unsigned LBS_EXTENDEDSEL = 0x0800u;

inline constexpr unsigned CBS_DROPDOWNLIST = 0x0003u;
