#pragma once

#include <string_view>

#include "files/MessageStyles.h"

// The window a message belongs to; the core hands it on and never looks into it.
class TWindow;

// What the core has to tell its user, shown by whatever the program bound. Unbound, a
// message shows nowhere and gets the answer of a box closed without a button.
int ShowUserMessage(TWindow* owner, std::string_view text, std::string_view title,
                    unsigned style);
// The window active now, for a message of no window of the caller's; null when unbound.
TWindow* ActiveUserWindow();

struct UserMessageBinding {
  int (*show)(TWindow* owner, std::string_view text, std::string_view title, unsigned style);
  TWindow* (*activeWindow)();
};
// Binds the messages for the rest of the run; a binding with a null show unbinds them.
void BindUserMessages(UserMessageBinding binding);
bool UserMessagesBound();
