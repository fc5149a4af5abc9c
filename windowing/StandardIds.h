#pragma once

#include "files/MessageStyles.h"

// Results of modal runs and message boxes are the core's message answers (IDOK, IDCANCEL,
// IDYES, IDNO).

// Menu command that closes the main window through its close check.
inline constexpr unsigned CM_EXIT = 24340;
