#pragma once

#include <string>
#include <string_view>

// The UTF-8 form of the program's 8-bit text (Windows-1252 bytes), for message boxes.
std::string Utf8FromWindows1252(std::string_view bytes);
