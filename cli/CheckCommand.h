#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr check: every question of each file through the edit dialog's field rules.
void AddCheckCommand(CLI::App& app, ExitStatus& status);
