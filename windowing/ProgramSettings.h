#pragma once

#include <string>
#include <string_view>

// The program's own settings: an INI file in the program's folder under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), never Qt's default location.

// The value of a key, or fallback when the file has none.
std::string ProgramSetting(std::string_view key, std::string_view fallback = {});
// Writes a key to the file at once; false when the file cannot be written.
bool SetProgramSetting(std::string_view key, std::string_view value);
