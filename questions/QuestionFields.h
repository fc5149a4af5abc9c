#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Field widths in bytes; every text width counts its terminating NUL.
inline constexpr std::size_t kBookWidth = 4;
inline constexpr std::size_t kLevelWidth = 2;
inline constexpr std::size_t kAnswerWidth = 2;
inline constexpr std::size_t kReferenceWidth = 21;
inline constexpr std::size_t kQuestionWidth = 91;
inline constexpr std::size_t kAnswerTextWidth = 31;
inline constexpr std::size_t kAnswerCount = 4;

inline constexpr char kDeletedMark = 'Y';
inline constexpr char kNotDeletedMark = 'N';

// Chooses the constructor that leaves every byte of the fields unset, for fields about to be
// written whole.
inline constexpr struct UnsetFields {
} kUnsetFields;

// One question as a plain value: 8-bit text (Windows-1252 bytes) in fixed-width areas.
struct QuestionFields {
  // Every text empty, every byte behind it zero, the question not deleted.
  QuestionFields()
      : deleted(kNotDeletedMark), book{}, level{}, answer{}, reference{}, question{}, answers{} {}

  explicit QuestionFields(UnsetFields) {}

  char deleted;
  char book[kBookWidth];
  char level[kLevelWidth];
  char answer[kAnswerWidth];
  char reference[kReferenceWidth];
  char question[kQuestionWidth];
  char answers[kAnswerCount][kAnswerTextWidth];
};

// Stores at most N - 1 bytes of text in a field and ends it with NUL.
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text) {
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  if (length > 0) std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

// The text of a field, up to its NUL.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}
