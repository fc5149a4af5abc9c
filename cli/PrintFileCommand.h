#pragma once

#include "cli/ExitStatus.h"
#include "cli/PrintOptions.h"

// qvr print: a range of a file's questions in one of the three styles, to a PDF file or a
// printer, with the editor's layout and without a display.
ExitStatus RunPrint(const PrintOptions& options);
