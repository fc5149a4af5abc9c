#pragma once

#include <string_view>

// What a number may be preceded by: blanks (the space character) or any white space.
enum class LeadingSkip { Blanks, WhiteSpace };

// The leading decimal number of a text: leading blanks or white space skipped, an optional
// sign, then digits up to the first other character; 0 when there are no digits. Values
// too large to matter stop at plus or minus kDecimalValueLimit.
inline constexpr int kDecimalValueLimit = 1000000;
int DecimalValue(std::string_view text, LeadingSkip skip = LeadingSkip::Blanks);

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
