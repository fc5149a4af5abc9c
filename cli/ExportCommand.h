#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr export: the questions of a file as UTF-8 CSV or JSON, one record a question.
void AddExportCommand(CLI::App& app, ExitStatus& status);
