#pragma once

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// qvr verse: the text of references in an installed Bible, one line a verse.
void AddVerseCommand(CLI::App& app, ExitStatus& status);
