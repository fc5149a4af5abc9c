#pragma once

#include <string>
#include <vector>

// What the editor's command line asks for.
struct StartOptions {
  bool desktop = false;  // started from the desktop entry: work in the program's own folder
  bool help = false;
  std::string file;   // the question file to open once started; empty for none
  std::string error;  // why the command line was refused; empty when it was not
};

inline constexpr const char* kStartUsage =
    "Usage: QVR_EDIT [--desktop] [FILE]\n"
    "  FILE       a question file to open at start-up\n"
    "  --desktop  work in the program's own folder under the user's data folder\n"
    "  --help     show this text\n";

// Reads the arguments after the program name: options first, "--" ends them, then at most
// one file.
StartOptions ReadStartOptions(const std::vector<std::string>& arguments);
