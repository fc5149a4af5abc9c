/*
 * Tests CheckQuestionFields, which takes the values of the edit dialog as a QuestionInput, returns
 * the first rule they break, and fills a QuestionFields record when they pass. Several tests start
 * from FullInput, a question that breaks no rule, and change what they are about. The chapter and
 * verse checks need the reference table, so the fixture loads it before each test. Text past the
 * stored length is cut off and does not count toward the rules.
 */
#include "editing/QuestionFieldRules.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/reference/BuiltReferenceTable.h"
#include "tests/support/TempDir.h"

namespace {

// Positions in the book list count from 0, while the stored book field counts from 1: Ps at 18 is
// stored as C19.
constexpr int kGenPosition = 0;
constexpr int kPsPosition = 18;
constexpr int kCtsmPosition = 66;
constexpr int kOthrPosition = 67;

QuestionInput FullInput() {
  QuestionInput input;
  input.validate = true;
  input.bookPosition = kGenPosition;
  input.question = "Who built the ark?";
  input.chapterVerse = "6:14";
  input.answers = {"Noah", "Moses", "Abel", "Enoch"};
  // The level counts from 1 and the correct answer from 0: level 4 is stored as 4, while correct
  // answer 3 is stored as D.
  input.level = 2;
  input.correctAnswer = 0;
  return input;
}

class QuestionFieldRulesTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without the table.
  void SetUp() override { ASSERT_TRUE(LoadBuiltReferenceTable()); }

  TempDir dir;
  QuestionFields working;
};

// The kind reported follows a fixed order, not the place in the text: in the fourth text the
// carriage return comes first, yet the line feed is reported. Curly quotes and the apostrophe are
// allowed.
TEST_F(QuestionFieldRulesTest, FindsTheForbiddenCharacters) {
  EXPECT_EQ(FindForbiddenCharacter("plain \x93text\x94 '"), ForbiddenCharacter::None);
  EXPECT_EQ(FindForbiddenCharacter("a\\b\"c\n"), ForbiddenCharacter::Backslash);
  EXPECT_EQ(FindForbiddenCharacter("b\"c\n"), ForbiddenCharacter::DoubleQuote);
  EXPECT_EQ(FindForbiddenCharacter("line\r\nbreak"), ForbiddenCharacter::LineFeed);
  EXPECT_EQ(FindForbiddenCharacter("cr\r\x1a"), ForbiddenCharacter::CarriageReturn);
  EXPECT_EQ(FindForbiddenCharacter("end\x1a"), ForbiddenCharacter::EndOfText);
}

// Each step supplies what the last result asked for, which brings out the next rule. The order is
// book, level, correct answer, question, chapter and verse, answers, which is not the order of the
// rule codes.
TEST_F(QuestionFieldRulesTest, AnEmptyDialogMeetsTheRulesInTheirOrder) {
  QuestionInput input;
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::BookMissing);
  input.bookPosition = kGenPosition;
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::LevelMissing);
  input.level = 1;
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::CorrectAnswerMissing);
  input.correctAnswer = 3;
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::QuestionMissing);
  input.question = "Q";
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::ChapterVerseMissing);
  input.chapterVerse = "1:1";
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::AnswerAMissing);
  input.answers = {"a", "b", "c", "d"};
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::Accepted);
}

struct Case {
  const char* name;
  // Turns a fresh FullInput into the case.
  std::function<void(QuestionInput&)> change;
  FieldRule expected;
};

const Case kCases[] = {
    {"full question", [](QuestionInput&) {}, FieldRule::Accepted},
    {"book position out of the list", [](QuestionInput& in) { in.bookPosition = 68; },
     FieldRule::BookMissing},
    {"question with a line break", [](QuestionInput& in) { in.question = "Who\r\nbuilt?"; },
     FieldRule::ForbiddenCharacter},
    {"question with a backslash", [](QuestionInput& in) { in.question = "a\\b"; },
     FieldRule::ForbiddenCharacter},
    {"forbidden character behind the 90th", [](QuestionInput& in) {
       // The question keeps 90 characters, so the quote in place 91 is cut off and not looked at.
       in.question = std::string(90, 'q') + "\"";
     },
     FieldRule::Accepted},
    {"quote in chapter:verse", [](QuestionInput& in) { in.chapterVerse = "\""; },
     FieldRule::ForbiddenCharacter},
    // Found by fuzzing: reading the file back would drop the carriage return.
    {"carriage return in chapter:verse", [](QuestionInput& in) { in.chapterVerse = "1:\r1"; },
     FieldRule::ForbiddenCharacter},
    {"Ctrl-Z in an answer, which would end the file", [](QuestionInput& in) {
       in.answers[1] = "Moses\x1a";
     },
     FieldRule::ForbiddenCharacter},
    {"empty question before a bad chapter:verse", [](QuestionInput& in) {
       in.question.clear();
       in.chapterVerse = "\\";
     },
     FieldRule::QuestionMissing},
    {"chapter:verse of a NUL alone",
     [](QuestionInput& in) { in.chapterVerse = std::string(1, '\0'); },
     FieldRule::ChapterVerseMissing},
    {"verse behind a NUL, which is not stored", [](QuestionInput& in) {
       // The length 5 is needed, or the string would end at its NUL. The text counts up to there,
       // leaving chapter 1, which Gen has.
       in.chapterVerse = std::string("1\0:32", 5);
     },
     FieldRule::Accepted},
    {"validate on, chapter 999 of Gen", [](QuestionInput& in) { in.chapterVerse = "999"; },
     FieldRule::ChapterInvalid},
    {"validate off, chapter 999 of Gen", [](QuestionInput& in) {
       in.chapterVerse = "999";
       in.validate = false;
     },
     FieldRule::Accepted},
    {"verse one past Gen 1", [](QuestionInput& in) { in.chapterVerse = "1:32"; },
     FieldRule::VerseInvalid},
    {"bad verse before missing answers", [](QuestionInput& in) {
       in.chapterVerse = "1:32";
       in.answers = {};
     },
     FieldRule::VerseInvalid},
    {"Ctsm is never checked", [](QuestionInput& in) {
       in.bookPosition = kCtsmPosition;
       in.chapterVerse = "999:999";
     },
     FieldRule::Accepted},
    {"Othr is never checked", [](QuestionInput& in) {
       in.bookPosition = kOthrPosition;
       in.chapterVerse = "999:5";
     },
     FieldRule::Accepted},
    {"answer B empty", [](QuestionInput& in) { in.answers[1].clear(); }, FieldRule::AnswerBMissing},
    {"answer A with a backslash, B empty", [](QuestionInput& in) {
       // The answers are checked one by one, so the fault in A hides the missing B.
       in.answers[0] = "No\\ah";
       in.answers[1].clear();
     },
     FieldRule::ForbiddenCharacter},
    {"answer C with a quote", [](QuestionInput& in) { in.answers[2] = "\""; },
     FieldRule::ForbiddenCharacter},
    {"answer D empty", [](QuestionInput& in) { in.answers[3].clear(); }, FieldRule::AnswerDMissing},
    {"forbidden character behind the 30th of an answer", [](QuestionInput& in) {
       in.answers[3] = std::string(30, 'd') + "\n";
     },
     FieldRule::Accepted},
    {"level out of range", [](QuestionInput& in) { in.level = 5; }, FieldRule::LevelMissing},
    {"correct answer out of range", [](QuestionInput& in) { in.correctAnswer = 4; },
     FieldRule::CorrectAnswerMissing},
    {"deleted with a quote in the question", [](QuestionInput& in) {
       // A deleted question skips the rule that would refuse the quote.
       in.deleted = true;
       in.question = "\"";
     },
     FieldRule::Accepted},
};

TEST_F(QuestionFieldRulesTest, TheFirstBrokenRuleDecides) {
  for (const Case& c : kCases) {
    // A new input per case keeps one change from reaching the next.
    QuestionInput input = FullInput();
    c.change(input);
    EXPECT_EQ(CheckQuestionFields(input, working), c.expected) << c.name;
  }
}

TEST_F(QuestionFieldRulesTest, AnAcceptedQuestionFillsEveryField) {
  QuestionInput input = FullInput();
  input.bookPosition = kPsPosition;
  // Seven characters, the longest chapter and verse that is stored whole.
  input.chapterVerse = "119:176";
  input.level = 4;
  input.correctAnswer = 3;
  // Five characters over the limit; the answer below is one over. Both are cut, not refused.
  input.question = std::string(95, 'q');
  input.answers[2] = std::string(31, 'c');

  ASSERT_EQ(CheckQuestionFields(input, working), FieldRule::Accepted);
  EXPECT_EQ(working.deleted, 'N');
  EXPECT_EQ(FieldText(working.book), "C19");
  EXPECT_EQ(FieldText(working.level), "4");
  EXPECT_EQ(FieldText(working.answer), "D");
  EXPECT_EQ(FieldText(working.reference), "Ps 119:176");
  EXPECT_EQ(FieldText(working.question), std::string(90, 'q'));
  EXPECT_EQ(FieldText(working.answers[0]), "Noah");
  EXPECT_EQ(FieldText(working.answers[2]), std::string(30, 'c'));
}

TEST_F(QuestionFieldRulesTest, ADeletedQuestionWithNothingElseIsStoredWithItsDefaults) {
  QuestionInput input;
  input.deleted = true;

  ASSERT_EQ(CheckQuestionFields(input, working), FieldRule::Accepted);
  EXPECT_EQ(working.deleted, 'Y');
  // No book was chosen, so the record falls back to the first book; level 0 and answer X stand for
  // choices not made.
  EXPECT_EQ(FieldText(working.book), "C1");
  EXPECT_EQ(FieldText(working.level), "0");
  EXPECT_EQ(FieldText(working.answer), "X");
  EXPECT_EQ(FieldText(working.reference), "Gen ");
  EXPECT_EQ(FieldText(working.question), "");
  for (const auto& answer : working.answers) EXPECT_EQ(FieldText(answer), "");
}

TEST_F(QuestionFieldRulesTest, OnlySevenCharactersOfChapterVerseCount) {
  QuestionInput input = FullInput();
  input.chapterVerse = "1:31abc\"\\xy";
  ASSERT_EQ(input.chapterVerse.size(), 11u);

  // Cut to 1:31abc, the text loses its quote and backslash, and the verse is read as 31, the last
  // of Gen 1.
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::Accepted);
  EXPECT_EQ(FieldText(working.reference), "Gen 1:31abc");

  // Whole, the verse would be 320000 and pass uncompared.
  input.chapterVerse = "1:000320000";
  // Cut to seven characters it is 1:00032, verse 32, one past the 31 of Gen 1.
  EXPECT_EQ(CheckQuestionFields(input, working), FieldRule::VerseInvalid);
}

}  // namespace
