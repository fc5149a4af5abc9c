#pragma once

#include <string>

// The C library's description of an error number, ended by a line break.
std::string ErrorText(int errorNumber);
