#pragma once

#include <string>

// Whether the edit dialog is accompanied by the verse text, and the Bible that text comes
// from (a module name; empty for the default Bible).
struct VerseTextOption {
  bool shown = false;
  std::string bible;
};

// The option as the program runs with it.
VerseTextOption& TheVerseTextOption();
// Reads the option from the program's settings; off with the default Bible when they hold none.
void LoadVerseTextOption();
// Writes the option to the program's settings; false when they cannot be written.
bool StoreVerseTextOption();
