/*
 * Writes the program's one-line complaints to standard error, each starting with its name.
 */
#include "cli/Complaint.h"

#include <cstring>
#include <iostream>

void Complain(std::string_view message) { std::cerr << "qvr: " << message << '\n'; }

void ComplainAboutFile(std::string_view path, int errorNumber) {
  std::cerr << "qvr: " << path << ": " << std::strerror(errorNumber) << '\n';
}
