#pragma once

#include <string>

// The user's data folder: $XDG_DATA_HOME, or ~/.local/share when it is not set.
std::string UserDataFolder();
// The user's state folder: $XDG_STATE_HOME, or ~/.local/state when it is not set (the Qt of
// Debian 12 has no name for it).
std::string UserStateFolder();
// The user's documents folder (XDG_DOCUMENTS_DIR, by default ~/Documents); the home folder
// when that folder does not exist.
std::string UserDocumentsFolder();
