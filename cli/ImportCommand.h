#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr import: CSV rows through the field rules into a question file, as the editor saves.
void AddImportCommand(CLI::App& app, ExitStatus& status);
