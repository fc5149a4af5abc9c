#pragma once

#include <CLI/CLI.hpp>

// qvr print, carried out by the program qvr-print, which is given qvr's command line
// (argv) once it has been read, so that qvr itself starts without Qt.
void AddPrintCommand(CLI::App& app, char** argv);
