#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "questions/QuestionFields.h"

// Which fields a search looks in; any combination.
inline constexpr unsigned kMatchQuestion = 0x1u;
inline constexpr unsigned kMatchAnswers = 0x2u;
inline constexpr unsigned kMatchReference = 0x4u;
inline constexpr unsigned kMatchAllFields = kMatchQuestion | kMatchAnswers | kMatchReference;

enum class MatchCase { Ignore, Exact };
enum class MatchWords { Anywhere, Whole };

// The level of a question a search asks for; Any takes every level, even one the file left
// empty or set to something else.
inline constexpr int kAnyLevel = 0;

// What a search looks for. The text is Windows-1252 bytes, as the file holds them; an empty
// text matches every question of the level.
struct MatchCriteria {
  std::string text;
  unsigned fields = kMatchAllFields;
  MatchCase letterCase = MatchCase::Ignore;
  MatchWords words = MatchWords::Anywhere;
  int level = kAnyLevel;  // 1 to 4 for Single to Home Run
};

// The lower-case form of every Windows-1252 byte; a byte without a case (ß, µ, a digit) is
// its own.
const std::array<unsigned char, 256>& Windows1252LowerCase();
// Whether a Windows-1252 byte is a letter or a digit, the characters a whole word is made of.
bool IsWindows1252WordByte(unsigned char byte);

// A search made ready for many questions: the criteria's text folded once.
class QuestionMatcher {
 public:
  explicit QuestionMatcher(const MatchCriteria& criteria);

  bool Matches(const QuestionFields& question) const;

 private:
  // Whether the text occurs in a field, up to its NUL.
  template <std::size_t Width>
  bool InField(const char (&field)[Width]) const;
  bool At(const char* text, std::size_t at, std::size_t length) const;

  std::string pattern;  // folded when case is ignored
  unsigned fields;
  MatchCase letterCase;
  MatchWords words;
  char levelDigit;  // '\0' for any level
  // The two bytes the pattern may start with: its first byte in either case.
  unsigned char firstLower = 0;
  unsigned char firstOther = 0;
};
