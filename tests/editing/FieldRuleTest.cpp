/*
 * Pins the numeric code, message and focus control of the field rules against a table, so that a
 * change to one of them shows up here. A second test looks inside the forbidden character message.
 */
#include "editing/FieldRule.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "editing/EditQuestionIds.h"

namespace {

struct Case {
  FieldRule rule;
  int code;
  const char* message;
  int focus;
};

// The codes skip 2 and 9. Apart from kFocusUnchanged the controls stand as plain numbers, so
// renumbering one shows up as a failure.
const Case kCases[] = {
    {FieldRule::Accepted, 0, "", kFocusUnchanged},
    {FieldRule::QuestionMissing, 1, "A question must be supplied.", 501},
    {FieldRule::AnswerAMissing, 3, "Answer A must be supplied.", 516},
    {FieldRule::AnswerBMissing, 4, "Answer B must be supplied.", 517},
    {FieldRule::AnswerCMissing, 5, "Answer C must be supplied.", 518},
    {FieldRule::AnswerDMissing, 6, "Answer D must be supplied.", 519},
    {FieldRule::LevelMissing, 7, "Difficulty level must be specified.", 502},
    {FieldRule::CorrectAnswerMissing, 8, "Correct answer must be specified.", 512},
    {FieldRule::ForbiddenCharacter, 10, "Text fields cannot contain \\, \", or carriage returns.",
     kFocusUnchanged},
    {FieldRule::BookMissing, 11, "A book of the Bible must be chosen from the pull down list.", 520},
    {FieldRule::ChapterVerseMissing, 12, "Chapter and verse must be specified.", 522},
    {FieldRule::ChapterInvalid, 13, "Chapter invalid.", 522},
    {FieldRule::VerseInvalid, 14, "Verse invalid for this chapter.", 522},
};

TEST(FieldRuleTest, EveryCodeHasItsMessageAndFocus) {
  for (const Case& c : kCases) {
    EXPECT_EQ(static_cast<int>(c.rule), c.code);
    EXPECT_EQ(FieldRuleMessage(c.rule), c.message) << c.code;
    EXPECT_EQ(FieldRuleFocus(c.rule), c.focus) << c.code;
  }
}

TEST(FieldRuleTest, TheForbiddenCharacterMessageNamesEachCharacterOnce) {
  const std::string message(FieldRuleMessage(FieldRule::ForbiddenCharacter));
  EXPECT_EQ(std::count(message.begin(), message.end(), '\\'), 1);
  EXPECT_EQ(std::count(message.begin(), message.end(), '"'), 1);
  EXPECT_EQ(message.size(), 53u);
  // The words before the backslash take 26 characters, so the piece starts at the blank after them
  // and covers both characters with their commas, up to the o of "or".
  EXPECT_EQ(message.substr(26, 8), " \\, \", o");
}

}  // namespace
