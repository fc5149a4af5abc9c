#include "questions/QuestionList.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/questions/QuestionTestFields.h"

namespace {

std::unique_ptr<TQVREDataObj> Question(const std::string& text) {
  return std::make_unique<TQVREDataObj>(FieldsOf({"C1", "1", "A", "Gen 1:1", text}));
}

// Walks the list with its iterators, so results can be compared with access by index.
std::vector<std::string> QuestionTexts(const QuestionList& list) {
  std::vector<std::string> texts;
  for (const TQVREDataObj& record : list) texts.emplace_back(FieldText(record.question));
  return texts;
}

TEST(QuestionList, KeepsFileOrderAndMarksInPlace) {
  QuestionList list;
  EXPECT_EQ(list.QuestionCount(), 0u);
  EXPECT_EQ(list.begin(), list.end());
  for (const char* text : {"first", "second", "third"}) list.AppendQuestion(Question(text));
  // A null pointer adds nothing: the count below stays at three.
  list.AppendQuestion(nullptr);

  list.MarkQuestionDeleted(0);
  EXPECT_EQ(list.QuestionCount(), 3u);
  EXPECT_EQ(list.QuestionAt(0).deleted, kDeletedMark);
  EXPECT_EQ(list.QuestionAt(1).deleted, kNotDeletedMark);
  EXPECT_EQ(FieldText(list.QuestionAt(2).question), "third");
  EXPECT_EQ(QuestionTexts(list), (std::vector<std::string>{"first", "second", "third"}));

  list.ClearQuestions();
  EXPECT_EQ(list.QuestionCount(), 0u);
  EXPECT_TRUE(QuestionTexts(list).empty());
}

// Records built from a value live in the list's blocks, handed-over ones stay where they
// are; both keep their order, and clearing and filling again reuses the blocks.
TEST(QuestionList, HoldsMoreQuestionsThanSixteenBitsCount) {
  QuestionList list;
  constexpr std::size_t kCount = 100000;
  for (int round = 0; round < 2; ++round) {
    list.ClearQuestions();
    for (std::size_t n = 0; n < kCount; ++n) {
      // Adding the round makes every text differ from the one at the same index before, so a stale
      // record in a reused block would be noticed.
      const std::string text = std::to_string(n + round);
      // Hands over 100 records, at 7, 1007 and so on, scattered among those built from values.
      if (n % 1000 == 7) {
        list.AppendQuestion(Question(text));
      } else {
        TQVREDataObj& record = list.AppendQuestion(FieldsOf({"C1", "1", "A", "Gen 1:1", text}));
        EXPECT_EQ(&record, &list.QuestionAt(n));
      }
    }
    list.MarkQuestionDeleted(70000);
    ASSERT_EQ(list.QuestionCount(), kCount);
    // Index 65536 was built from a value and 65007 was handed over, so both kinds are read back.
    EXPECT_EQ(FieldText(list.QuestionAt(65536).question), std::to_string(65536 + round));
    EXPECT_EQ(FieldText(list.QuestionAt(65007).question), std::to_string(65007 + round));
    EXPECT_EQ(FieldText(list.QuestionAt(kCount - 1).question), std::to_string(kCount - 1 + round));
    EXPECT_EQ(list.QuestionAt(70000).deleted, kDeletedMark);
    // An index cut to sixteen bits would turn 70000 into 4464 and mark that record instead.
    EXPECT_EQ(list.QuestionAt(70000 - 65536).deleted, kNotDeletedMark);
    std::size_t walked = 0;
    for (const TQVREDataObj& record : list) {
      // Stops at the first wrong record, so a failure gives one message, with walked as its index.
      if (FieldText(record.question) != std::to_string(walked + round)) break;
      ++walked;
    }
    EXPECT_EQ(walked, kCount);
  }
}

// Records made in the list's blocks and records handed over, taken from the end across a
// block's edge and made again.
TEST(QuestionList, RemoveLastTakesTheNewestRecordOfEitherKind) {
  QuestionList list;
  for (int i = 0; i < 1025; ++i) list.AppendQuestion(FieldsOf({"C1", "1", "A", "Gen 1:1", std::to_string(i)}));
  list.AppendQuestion(Question("handed"));
  list.AppendQuestion(FieldsOf({"C1", "1", "A", "Gen 1:1", "1026"}));
  for (int i = 0; i < 4; ++i) list.RemoveLastQuestion();
  ASSERT_EQ(list.QuestionCount(), 1023u);
  EXPECT_EQ(FieldText(list.QuestionAt(1022).question), "1022");
  for (const char* text : {"a", "b", "c"}) list.AppendQuestion(FieldsOf({"C1", "1", "A", "Gen 1:1", text}));
  const std::vector<std::string> texts = QuestionTexts(list);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
            (std::vector<std::string>{"1022", "a", "b", "c"}));
  list.ClearQuestions();
  list.AppendQuestion(FieldsOf({"C1", "1", "A", "Gen 1:1", "again"}));
  EXPECT_EQ(QuestionTexts(list), std::vector<std::string>{"again"});
}

}  // namespace
