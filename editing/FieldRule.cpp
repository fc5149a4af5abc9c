/*
 * Translates the outcome of the field rules into what the edit dialog shows, a message and the
 * control to focus. Both functions switch over the rules without a default, so a compiler can warn
 * when a new rule has no case.
 */
#include "editing/FieldRule.h"

#include "editing/EditQuestionIds.h"

std::string_view FieldRuleMessage(FieldRule rule) {
  switch (rule) {
    case FieldRule::Accepted: return {};
    case FieldRule::QuestionMissing: return "A question must be supplied.";
    case FieldRule::AnswerAMissing: return "Answer A must be supplied.";
    case FieldRule::AnswerBMissing: return "Answer B must be supplied.";
    case FieldRule::AnswerCMissing: return "Answer C must be supplied.";
    case FieldRule::AnswerDMissing: return "Answer D must be supplied.";
    case FieldRule::LevelMissing: return "Difficulty level must be specified.";
    case FieldRule::CorrectAnswerMissing: return "Correct answer must be specified.";
    case FieldRule::ForbiddenCharacter:
      return "Text fields cannot contain \\, \", or carriage returns.";
    case FieldRule::BookMissing: return "A book of the Bible must be chosen from the pull down list.";
    case FieldRule::ChapterVerseMissing: return "Chapter and verse must be specified.";
    case FieldRule::ChapterInvalid: return "Chapter invalid.";
    case FieldRule::VerseInvalid: return "Verse invalid for this chapter.";
  }
  // Reached only by a value that names no rule, such as 2 or 9, which the enum's fixed type can
  // hold.
  return {};
}

int FieldRuleFocus(FieldRule rule) {
  switch (rule) {
    case FieldRule::QuestionMissing: return kQuestionEdit;
    case FieldRule::AnswerAMissing: return kAnswerAEdit;
    case FieldRule::AnswerBMissing: return kAnswerBEdit;
    case FieldRule::AnswerCMissing: return kAnswerCEdit;
    case FieldRule::AnswerDMissing: return kAnswerDEdit;
    // A missing choice leads to the first button of its group.
    case FieldRule::LevelMissing: return kSingleRadio;
    case FieldRule::CorrectAnswerMissing: return kAnswerARadio;
    case FieldRule::BookMissing: return kBookCombo;
    // Chapter and verse share one edit field, so these three rules end there.
    case FieldRule::ChapterVerseMissing:
    case FieldRule::ChapterInvalid:
    case FieldRule::VerseInvalid: return kChapterVerseEdit;
    // The forbidden-character rule does not say which text broke it, so no one control can be
    // named.
    case FieldRule::Accepted:
    case FieldRule::ForbiddenCharacter: return kFocusUnchanged;
  }
  return kFocusUnchanged;
}
