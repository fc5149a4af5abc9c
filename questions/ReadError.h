#pragma once

#include <string_view>

// The reading's own error, beside the C library's error numbers (all positive): the file
// ended below what had already been read of it, cut by another program meanwhile.
inline constexpr int kFileCutShort = -1;

// The description of an error of the reading: its own, or the C library's for an error number.
std::string_view ReadErrorDescription(int error);
