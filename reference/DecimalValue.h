#pragma once

#include <cstddef>
#include <string_view>

// What a number may be preceded by: blanks (the space character) or any white space.
enum class LeadingSkip { Blanks, WhiteSpace };

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsSkipped(char c, LeadingSkip skip) {
  if (c == ' ') return true;
  return skip == LeadingSkip::WhiteSpace &&
         (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
}

// The leading decimal number of a text: leading blanks or white space skipped, an optional
// sign, then digits up to the first other character; 0 when there are no digits. Values
// too large to matter stop at plus or minus kDecimalValueLimit. Inline: a bank checked whole
// reads three numbers a question, each of a digit or two.
inline constexpr int kDecimalValueLimit = 1000000;
inline int DecimalValue(std::string_view text, LeadingSkip skip = LeadingSkip::Blanks) {
  std::size_t position = 0;
  while (position < text.size() && IsSkipped(text[position], skip)) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    negative = text[position] == '-';
    ++position;
  }
  int value = 0;
  for (; position < text.size() && IsDecimalDigit(text[position]); ++position) {
    value = value * 10 + (text[position] - '0');
    if (value >= kDecimalValueLimit) {
      value = kDecimalValueLimit;
      break;
    }
  }
  return negative ? -value : value;
}
