#pragma once

#include <cstddef>
#include <string_view>

// How many of the bytes are the byte wanted; a loop the compiler widens, for a count over
// every byte of a file.
std::size_t CountOf(std::string_view bytes, char wanted);
