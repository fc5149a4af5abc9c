#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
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

// A text that is a whole number and nothing else, spaces around it allowed, as a value of
// Number; none when it holds anything else or a number outside the type.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}
