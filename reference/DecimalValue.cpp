#include "reference/DecimalValue.h"

#include <cstddef>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int DecimalValue(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && IsBlank(text[position])) ++position;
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
