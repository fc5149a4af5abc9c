#pragma once

// Silences libsword's own logging, which would otherwise write to standard error.
void QuietSwordLog();
