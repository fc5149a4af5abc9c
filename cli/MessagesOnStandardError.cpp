#include "cli/MessagesOnStandardError.h"

#include <algorithm>

#include "cli/Complaint.h"
#include "files/UserMessage.h"

namespace {

int ComplainOfMessage(TWindow*, std::string_view text, std::string_view title, unsigned style) {
  Complain(MessageLine(text, title));
  return ClosedMessageAnswer(style);
}

}  // namespace

std::string MessageLine(std::string_view text, std::string_view title) {
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::string line = std::string(title) + ": " + std::string(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

void BindMessagesToStandardError() { BindUserMessages({ComplainOfMessage, nullptr}); }
