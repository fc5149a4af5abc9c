#include "cli/Complaint.h"

#include <iostream>

#include "questions/ReadError.h"

void Complain(std::string_view message) { std::cerr << "qvr: " << message << '\n'; }

void ComplainAboutFile(std::string_view path, int errorNumber) {
  std::cerr << "qvr: " << path << ": " << ReadErrorDescription(errorNumber) << '\n';
}
