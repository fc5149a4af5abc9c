#pragma once

#include <string_view>

// One line on standard error, after the program's name.
void Complain(std::string_view message);
// One line naming the file and the description of the error: the C library's, or the
// reading's own.
void ComplainAboutFile(std::string_view path, int errorNumber);
