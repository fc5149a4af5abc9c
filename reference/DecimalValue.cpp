/*
 * Reads a number in one pass over the text: skipped characters, one sign, then digits. There is no
 * error result, so "0" and a text without digits both give 0.
 */
#include "reference/DecimalValue.h"

#include <cstddef>

namespace {

bool IsSkipped(char c, LeadingSkip skip) {
  if (c == ' ') return true;
  return skip == LeadingSkip::WhiteSpace &&
         (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
}

}  // namespace

int DecimalValue(std::string_view text, LeadingSkip skip) {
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
    // Testing after each digit keeps value below 1000000 before the next multiplication, so it
    // never passes 9999999 and can't overflow; "1234567" ends as 1000000.
    if (value >= kDecimalValueLimit) {
      value = kDecimalValueLimit;
      break;
    }
  }
  return negative ? -value : value;
}
