#pragma once

#include <string>
#include <string_view>

// A file name as the system spells it, in the program's 8-bit text (Windows-1252 bytes), for a
// printed page; a character without a Windows-1252 form becomes the encoder's substitute.
std::string Windows1252FileName(std::string_view name);
