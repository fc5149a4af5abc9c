#include "tests/support/MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder() {
  SetMessageBoxResponder([this](const MessageBoxRequest& request) {
    boxes.push_back(request);
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return (request.style & 0x0F) == MB_OK ? IDOK : IDYES;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxResponder({}); }

std::string MessageBoxRecorder::Texts() const {
  std::string texts;
  for (const MessageBoxRequest& box : boxes) texts += box.text;
  return texts;
}
