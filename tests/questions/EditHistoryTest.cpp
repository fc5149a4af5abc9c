#include "questions/EditHistory.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "questions/QuestionList.h"
#include "tests/questions/QuestionListTexts.h"

namespace {

TEST(EditHistory, UndoesAndRedoesEachKindOfStepAndDescribesIt) {
  QuestionList list;
  for (const char* text : {"zero", "one", "two"}) list.AppendQuestion(Question(text));
  EditHistory history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Undo(list), nullptr);

  history.RecordChange(1, list.QuestionAt(1).Fields(), Question("one, edited"));
  list.QuestionAt(1).Fields() = Question("one, edited");
  history.RecordDelete({{0, kNotDeletedMark}, {2, 'x'}});
  list.MarkQuestionDeleted(0);
  list.MarkQuestionDeleted(2);
  list.AppendQuestion(std::make_unique<TQVREDataObj>(Question("three")));
  history.RecordAdd(3, Question("three"));
  const std::vector<std::string> changed = Texts(list);

  std::vector<std::string> descriptions;
  std::vector<std::vector<std::string>> states;
  while (history.CanUndo()) {
    descriptions.push_back(history.UndoDescription());
    ASSERT_NE(history.Undo(list), nullptr);
    states.push_back(Texts(list));
  }
  EXPECT_EQ(descriptions, (std::vector<std::string>{"Add of question 3", "Delete of 2 questions", "Edit of question 1"}));
  EXPECT_EQ(states, (std::vector<std::vector<std::string>>{{"zero (D)", "one, edited", "two (D)"},
                                                           {"zero", "one, edited", "two"},
                                                           {"zero", "one", "two"}}));
  // The mark a question had before comes back as it was.
  history.Redo(list);
  history.Redo(list);
  EXPECT_EQ(list.QuestionAt(2).deleted, kDeletedMark);
  history.Undo(list);
  EXPECT_EQ(list.QuestionAt(2).deleted, 'x');
  history.Redo(list);
  EXPECT_EQ(history.RedoDescription(), "Add of question 3");
  history.Redo(list);
  EXPECT_EQ(Texts(list), changed);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(list), nullptr);
}

TEST(EditHistory, ANewStepDropsWhatWasUndoneAndClearForgetsAll) {
  QuestionList list;
  list.AppendQuestion(Question("zero"));
  EditHistory history;
  history.RecordDelete({});
  EXPECT_FALSE(history.CanUndo());
  history.RecordDelete({{0, kNotDeletedMark}});
  EXPECT_EQ(history.UndoDescription(), "Delete of 1 question");
  history.Undo(list);
  EXPECT_TRUE(history.CanRedo());
  history.RecordChange(0, Question("zero"), Question("nought"));
  EXPECT_FALSE(history.CanRedo());
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.UndoDescription(), "");
}

// An added question is taken back only from the end of a list that still holds it.
TEST(EditHistory, UndoOfAnAddNeedsTheQuestionAtTheEnd) {
  QuestionList list;
  EditHistory history;
  list.AppendQuestion(Question("added"));
  history.RecordAdd(0, Question("added"));
  list.AppendQuestion(Question("later"));
  EXPECT_EQ(history.Undo(list), nullptr);
  EXPECT_EQ(list.QuestionCount(), 2u);
}

}  // namespace
