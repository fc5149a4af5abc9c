#pragma once

#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/ExitStatus.h"

// Adds commands to the program's command line; each sets status when it runs.
using CommandAdder = std::function<void(CLI::App& app, ExitStatus& status)>;

// Refuses an empty value of an option that names a file.
CLI::Validator NamesAFile();
// Takes only one of the names, said in our words otherwise.
CLI::Validator OneOf(std::vector<std::string> names);

// Parses qvr's command line with the commands that add adds and runs the one given, with the
// core's messages on standard error; gives the exit status, after a line on standard error
// for bad usage.
int RunCommandLine(int argc, char** argv, const CommandAdder& add);
