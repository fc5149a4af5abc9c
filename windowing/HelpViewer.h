#pragma once

#include <string_view>

class TWindow;

// The program's help window: a browser over the guide compiled into the program.
// Shows the guide at its contents page, over the owner.
void ShowHelpContents(TWindow* owner, std::string_view guidePath);
// Closes the help window, when it is open.
void CloseHelp();
// Whether the help window is open, and the page it shows.
bool IsHelpShown();
std::string_view HelpPageShown();
