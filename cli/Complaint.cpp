#include "cli/Complaint.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "files/ReplacementFile.h"
#include "questions/ReadError.h"

void Complain(std::string_view message) { std::cerr << "qvr: " << message << '\n'; }

void ComplainAboutFile(std::string_view path, int errorNumber) {
  std::cerr << "qvr: " << path << ": " << ReadErrorDescription(errorNumber) << '\n';
}

void ComplainAboutReplacement(std::string_view path, const ReplacementFile& file) {
  const char* const reason = std::strerror(file.Error());
  std::ostream& line = std::cerr << "qvr: " << path << ": ";
  if (file.Placed()) {
    line << "the new file is in place but may not survive a power cut: " << reason;
  } else if (!file.Obstacle().empty()) {
    line << file.Obstacle() << " is in the way: " << reason;
  } else if (file.Error() == EWOULDBLOCK) {
    line << "another program is writing this file";
  } else {
    line << reason;
  }
  line << '\n';
}
