#pragma once

#include <string>

// The open question file's name without its folder; "Untitled" when no file is open.
std::string OpenFileName();
// The same without its extension, the first part of the names of its set files.
std::string OpenFileBaseName();
