#include "questions/QuestionSearch.h"

#include <gtest/gtest.h>

#include "questions/QuestionList.h"
#include "questions/QuestionMatch.h"
#include "tests/questions/QuestionTestFields.h"

namespace {

// "ark" in the questions at 1 and 3 of five.
class QuestionSearchTest : public ::testing::Test {
 protected:
  QuestionSearchTest() {
    for (const char* text : {"one", "the ark", "two", "an Ark", "three"}) {
      list.AppendQuestion(FieldsOf({"C1", "1", "A", "Gen 1:1", text}));
    }
  }

  static MatchCriteria Criteria(const char* text) {
    MatchCriteria criteria;
    criteria.text = text;
    return criteria;
  }

  QuestionList list;
  QuestionMatcher ark{Criteria("ark")};
};

TEST_F(QuestionSearchTest, FindsTheNextMatchWrappingAroundBothWays) {
  const struct {
    std::size_t from;
    SearchDirection direction;
    std::size_t found;
  } cases[] = {
      {kSearchFromEdge, SearchDirection::Forward, 1},
      {0, SearchDirection::Forward, 1},
      {1, SearchDirection::Forward, 3},
      {3, SearchDirection::Forward, 1},
      {4, SearchDirection::Forward, 1},
      {kSearchFromEdge, SearchDirection::Backward, 3},
      {4, SearchDirection::Backward, 3},
      {3, SearchDirection::Backward, 1},
      {1, SearchDirection::Backward, 3},
      {0, SearchDirection::Backward, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindNextQuestion(list, ark, c.from, c.direction), c.found)
        << c.from << (c.direction == SearchDirection::Forward ? " forward" : " backward");
  }
}

TEST_F(QuestionSearchTest, TheOnlyMatchIsFoundFromItselfAndNoMatchIsNone) {
  const QuestionMatcher two(Criteria("two"));
  EXPECT_EQ(FindNextQuestion(list, two, 2, SearchDirection::Forward), 2u);
  EXPECT_EQ(FindNextQuestion(list, two, 2, SearchDirection::Backward), 2u);
  const QuestionMatcher none(Criteria("tabernacle"));
  EXPECT_EQ(FindNextQuestion(list, none, 0, SearchDirection::Forward), std::nullopt);
  EXPECT_EQ(FindNextQuestion(QuestionList(), ark, kSearchFromEdge, SearchDirection::Forward), std::nullopt);
}

TEST_F(QuestionSearchTest, FindAllGivesEveryMatchInOrder) {
  EXPECT_EQ(FindAllQuestions(list, ark), (std::vector<std::size_t>{1, 3}));
  EXPECT_TRUE(FindAllQuestions(list, QuestionMatcher(Criteria("none"))).empty());
}

}  // namespace
