#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "questions/QuestionFields.h"

// The edit dialog's button sets and the one-character fields they stand for: the level
// buttons Single to Home Run store "1" to "4", the answer buttons "A" to "D".
inline constexpr std::array<char, 4> kLevelDigits = {'1', '2', '3', '4'};
inline constexpr std::array<std::string_view, 4> kLevelNames = {"Single", "Double", "Triple",
                                                                "Home Run"};
inline constexpr std::array<char, kAnswerCount> kAnswerLetters = {'A', 'B', 'C', 'D'};

// Which button of a set shows a one-character field: its position, none unless the field is
// exactly one of the values.
template <std::size_t N>
std::optional<int> ButtonOf(const std::array<char, N>& values, const char* field) {
  for (std::size_t i = 0; i < N; ++i) {
    if (field[0] == values[i] && field[1] == '\0') return static_cast<int>(i);
  }
  return std::nullopt;
}
