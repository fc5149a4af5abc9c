#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr stats: how a bank is spread over testaments, books, levels and correct answers, and
// which questions it holds twice.
void AddStatsCommand(CLI::App& app, ExitStatus& status);
