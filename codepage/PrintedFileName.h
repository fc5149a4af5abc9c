#pragma once

#include <string>
#include <string_view>

// A file name as the system spells it (UTF-8), in Windows-1252 bytes for a printed page. A
// character without a Windows-1252 form, and each byte that starts no well-formed character,
// becomes the substitute byte 0x1A, as in the editor's own printed headings.
std::string PrintedFileName(std::string_view name);
