#pragma once

#include <string_view>

class ReplacementFile;

// One line on standard error, after the program's name.
void Complain(std::string_view message);
// One line naming the file and the description of the error: the C library's, or the
// reading's own.
void ComplainAboutFile(std::string_view path, int errorNumber);
// One line on what stopped the replacement of the file at path, in the user's words: its new
// version in place but perhaps lost to a power cut, something in the way at its temporary
// name, another program writing it, or the description of the error.
void ComplainAboutReplacement(std::string_view path, const ReplacementFile& file);
