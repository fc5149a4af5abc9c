#pragma once

#include <string>
#include <vector>

#include "cli/CommandLine.h"

// What one run of qvr's command line inside the test gave.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the command line with the commands that add adds, its output captured, so that faults
// can be put into its file calls.
CommandRun RunInProcess(const CommandAdder& add, std::vector<std::string> arguments);
