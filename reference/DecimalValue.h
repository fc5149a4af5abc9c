#pragma once

#include <string_view>

// The leading decimal number of a text: blanks skipped, an optional sign, then digits up
// to the first other character; 0 when there are no digits. Values too large to matter
// stop at plus or minus kDecimalValueLimit.
inline constexpr int kDecimalValueLimit = 1000000;
int DecimalValue(std::string_view text);

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
