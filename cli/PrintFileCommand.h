#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr print: a range of a file's questions in one of the three styles, to a PDF file or a
// printer, with the editor's layout and without a display.
void AddPrintCommand(CLI::App& app, ExitStatus& status);
