#pragma once

#include <string>
#include <string_view>

// The line on standard error that stands for a message box: its title and its text, the
// text's line breaks made spaces.
std::string MessageLine(std::string_view text, std::string_view title);

// Writes what the core tells its user to standard error, one line a message after the
// program's name, each answered as a box closed without a button; the cursor is left alone.
void BindMessagesToStandardError();
