#pragma once

#include <string>

// What one run of the qvr program gave.
struct QvrRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs qvr with the arguments (shell words) in the current folder.
QvrRun RunQvr(const std::string& arguments);
