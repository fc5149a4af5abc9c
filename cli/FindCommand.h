#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr find: the questions of files that hold a text, as the editor's Find matches them.
void AddFindCommand(CLI::App& app, ExitStatus& status);
