#pragma once

#include <CLI/CLI.hpp>

// qvr print, carried out by the program qvr-print, which is given qvr's command line
// (argv) once it has been read, so that qvr itself starts without Qt.
void AddPrintCommand(CLI::App& app, char** argv);

// Runs qvr-print with argv in place of this process: the one beside this program (a build
// tree) or the installed one; when neither can be started, says so and exits with bad usage.
[[noreturn]] void ExecPrintProgram(char** argv);
