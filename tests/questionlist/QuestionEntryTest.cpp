/*
 * Checks that a list entry is built as number, mark and question text separated by tabs, and that
 * the number and the parts can be read back from it.
 */
#include "questionlist/QuestionEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QuestionFields WithQuestion(std::string_view text, char deleted) {
  QuestionFields fields;
  fields.deleted = deleted;
  SetField(fields.question, text);
  return fields;
}

TEST(QuestionEntryTest, EntryShowsNumberMarkAndTextAndReadsBack) {
  struct Case {
    std::size_t number;
    char deleted;
    std::string entry;
  };
  // Numbers are right-aligned in five columns: 3 becomes four spaces and a 3.
  const std::vector<Case> cases = {
      {0, kNotDeletedMark, "    0\t-\tWho? \xE9"},
      {3, kDeletedMark, "    3\tD\tWho? \xE9"},
      {99999, kNotDeletedMark, "99999\t-\tWho? \xE9"},
      // Six digits widen the number; the tabs still separate the parts.
      {123456, kDeletedMark, "123456\tD\tWho? \xE9"},
  };
  for (const Case& c : cases) {
    const std::string entry = QuestionEntryText(c.number, WithQuestion("Who? \xE9", c.deleted));
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(QuestionEntryNumber(entry), static_cast<std::int32_t>(c.number)) << entry;
    const QuestionEntryParts parts = SplitQuestionEntry(entry);
    EXPECT_EQ(parts.numberText, entry.substr(0, entry.find('\t')));
    EXPECT_EQ(parts.mark, c.deleted == kDeletedMark ? 'D' : '-');
    EXPECT_EQ(parts.questionText, "Who? \xE9");
  }
}

TEST(QuestionEntryTest, QuestionTextKeepsTabsAndAnEntryWithoutNumberHasNone) {
  // Only the first two tabs separate parts; a later one belongs to the question.
  EXPECT_EQ(SplitQuestionEntry("    7\t-\ta\tb").questionText, "a\tb");
  // Number 0 is valid, so a missing number is reported as -1.
  EXPECT_EQ(QuestionEntryNumber("     \t-\tx"), -1);
  EXPECT_EQ(QuestionEntryNumber(""), -1);
  // Without a tab there is no mark to read.
  EXPECT_EQ(SplitQuestionEntry("    7").mark, '\0');
}

}  // namespace
