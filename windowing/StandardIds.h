#pragma once

// Results of modal runs and message boxes, and the standard command and button ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Menu command that closes the main window through its close check.
inline constexpr unsigned CM_EXIT = 24340;
