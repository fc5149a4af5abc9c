#include "files/UserMessage.h"

namespace {
UserMessageBinding bound{};
}

int ShowUserMessage(TWindow* owner, std::string_view text, std::string_view title,
                    unsigned style) {
  if (bound.show == nullptr) return ClosedMessageAnswer(style);
  return bound.show(owner, text, title, style);
}

TWindow* ActiveUserWindow() {
  return bound.activeWindow != nullptr ? bound.activeWindow() : nullptr;
}

void BindUserMessages(UserMessageBinding binding) { bound = binding; }

bool UserMessagesBound() { return bound.show != nullptr; }
