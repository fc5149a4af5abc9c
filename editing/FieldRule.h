#pragma once

#include <cstdint>
#include <string_view>

// The outcome of the field rules for one question; Accepted lets it be stored.
enum class FieldRule : std::int16_t {
  Accepted = 0,
  QuestionMissing = 1,
  AnswerAMissing = 3,
  AnswerBMissing = 4,
  AnswerCMissing = 5,
  AnswerDMissing = 6,
  LevelMissing = 7,
  CorrectAnswerMissing = 8,
  ForbiddenCharacter = 10,
  BookMissing = 11,
  ChapterVerseMissing = 12,
  ChapterInvalid = 13,
  VerseInvalid = 14,
};

// The focus of a rule that leaves it where it is.
inline constexpr int kFocusUnchanged = 0;

// The status-line message of a rule; empty for Accepted.
std::string_view FieldRuleMessage(FieldRule rule);
// The control of the edit dialog that receives the focus with the message, or kFocusUnchanged.
int FieldRuleFocus(FieldRule rule);
