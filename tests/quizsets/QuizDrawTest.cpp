#include "quizsets/QuizDraw.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "questions/QuestionList.h"
#include "tests/quizsets/QuizDrawRules.h"
#include "tests/quizsets/QuizTestBank.h"

namespace {

// A bank of random questions over a few books and chapters, some deleted, some of no level,
// some on a verse range or a whole chapter.
void FillRandomBank(QuestionList& list, std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  const int books[] = {1, 2, 40, 43, 67};
  for (int i = 0; i < count; ++i) {
    const int book = books[random() % 5];
    const int chapter = 1 + static_cast<int>(random() % 4);
    const int verse = 1 + static_cast<int>(random() % 30);
    std::string chapterVerse = std::to_string(chapter) + ":" + std::to_string(verse);
    switch (random() % 10) {
      case 0: chapterVerse = std::to_string(chapter); break;
      case 1: chapterVerse += "-" + std::to_string(verse + 3); break;
      default: break;
    }
    const char level = "12341234120"[random() % 11];
    AddQuizQuestion(list, book, level, chapterVerse, random() % 12 == 0 ? 'Y' : 'N');
  }
}

void ExpectRulesKept(const QuestionList& list, const QuizOptions& options, const QuizDraw& draw) {
  EXPECT_EQ(BrokenQuizRule(list, options, draw), "") << draw.shortfall;
}

TEST(QuizDraw, KeepsEveryRuleOverManyBanksAndSeeds) {
  QuizOptions options;
  options.sets = 4;
  options.size = 6;
  options.alternates = 2;
  options.levels = {2, 1, 1, 0};
  const QuizMaterial materials[] = {
      {},
      {false, {2, 0}, {40, 3}},
      {false, {40, 2}, {40, 2}},
  };
  int drawn = 0;
  for (std::uint32_t bank = 1; bank <= 12; ++bank) {
    QuestionList list;
    FillRandomBank(list, bank, 400);
    for (const QuizMaterial& material : materials) {
      for (const bool reuse : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
          options.material = material;
          options.reuse = reuse;
          options.seed = seed * 7919 + bank;
          const QuizDraw draw = DrawQuizSets(list, options);
          if (!draw.shortfall.empty()) continue;
          ++drawn;
          ExpectRulesKept(list, options, draw);
        }
      }
    }
  }
  // Most of the draws must be possible, or the rules were checked on too little.
  EXPECT_GT(drawn, 200);
}

TEST(QuizDraw, IsTheSameForTheSameSeedAndFixedForAGivenOne) {
  QuestionList list;
  FillRandomBank(list, 5, 200);
  QuizOptions options;
  options.sets = 2;
  options.size = 3;
  options.alternates = 1;
  options.levels = {1, 0, 0, 1};
  options.seed = 42;
  const QuizDraw first = DrawQuizSets(list, options);
  ASSERT_EQ(first.sets.size(), 2u) << first.shortfall;
  const QuizDraw again = DrawQuizSets(list, options);
  for (std::size_t set = 0; set < 2; ++set) {
    EXPECT_EQ(first.sets[set].questions, again.sets[set].questions);
    EXPECT_EQ(first.sets[set].alternates, again.sets[set].alternates);
  }
  // Worked out once; the same on every machine and compiler.
  EXPECT_EQ(first.sets[0].questions, (std::vector<std::uint32_t>{22, 88, 177}));
  EXPECT_EQ(first.sets[0].alternates, (std::vector<std::uint32_t>{155}));
  EXPECT_EQ(first.sets[1].questions, (std::vector<std::uint32_t>{150, 124, 57}));
  EXPECT_EQ(first.sets[1].alternates, (std::vector<std::uint32_t>{71}));

  options.seed = 43;
  EXPECT_NE(DrawQuizSets(list, options).sets[0].questions, first.sets[0].questions);
}

TEST(QuizDraw, SaysWhatTheMaterialLacksAndDrawsNothing) {
  QuestionList list;
  for (int verse = 1; verse <= 41; ++verse) AddQuizQuestion(list, 1, '4', "1:" + std::to_string(verse));
  for (int verse = 1; verse <= 100; ++verse) AddQuizQuestion(list, 2, '1', "2:" + std::to_string(verse));
  AddQuizQuestion(list, 2, '4', "3:1", kDeletedMark);
  struct Case {
    int sets, size, alternates, homeRuns;
    bool reuse;
    QuizMaterial material;
    const char* shortfall;
  };
  const Case cases[] = {
      {20, 5, 0, 3, false, {}, "The material holds 41 Home Run questions; 20 sets of 3 need 60."},
      {1, 5, 0, 42, true, {}, "The material holds 41 Home Run questions; each set needs 42."},
      {30, 4, 1, 0, false, {}, "The material holds 141 questions; 30 sets of 4 and 1 alternate need 150."},
      {1, 42, 0, 0, false, {false, {1, 0}, {1, 0}}, "The material holds 41 questions; 1 set of 42 needs 42."},
      {2, 1, 0, 0, false, {false, {3, 0}, {66, 0}}, "The material holds 0 questions; 2 sets of 1 need 2."},
      {28, 5, 0, 0, false, {}, ""},
  };
  for (const Case& c : cases) {
    QuizOptions options;
    options.sets = c.sets;
    options.size = c.size;
    options.alternates = c.alternates;
    options.levels[3] = c.homeRuns;
    options.reuse = c.reuse;
    options.material = c.material;
    const QuizDraw draw = DrawQuizSets(list, options);
    EXPECT_EQ(draw.shortfall, c.shortfall);
    EXPECT_EQ(draw.sets.empty(), !draw.shortfall.empty());
  }
}

TEST(QuizDraw, NamesTheSetThatTheVerseRuleLeavesUnfilled) {
  // Enough Home Run questions, but three of them are on the same chapter: the first set takes
  // one of those and the other chapter, and the second finds only the one chapter left.
  QuestionList list;
  for (int copy = 0; copy < 3; ++copy) AddQuizQuestion(list, 1, '4', "1");
  AddQuizQuestion(list, 1, '4', "2:1");
  QuizOptions options;
  options.sets = 2;
  options.size = 2;
  options.levels[3] = 2;
  const QuizDraw draw = DrawQuizSets(list, options);
  EXPECT_TRUE(draw.sets.empty());
  EXPECT_EQ(draw.shortfall,
            "Set 2 of 2 could not be filled: each Home Run question left shares a verse with "
            "another question of the set.");
}

TEST(QuizDraw, LeavesLaterSetsTheLevelsTheyNeed) {
  // Places of any level could take the Home Run questions the second set needs.
  QuestionList list;
  AddQuizQuestion(list, 1, '4', "1:1");
  AddQuizQuestion(list, 1, '4', "1:2");
  AddQuizQuestion(list, 1, '1', "1:3");
  AddQuizQuestion(list, 1, '1', "1:4");
  QuizOptions options;
  options.sets = 2;
  options.size = 2;
  options.levels[3] = 1;
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    options.seed = seed;
    const QuizDraw draw = DrawQuizSets(list, options);
    ExpectRulesKept(list, options, draw);
  }
}

TEST(QuizDraw, TriesOtherChoicesBeforeGivingUpOnASet) {
  // A Double question on the whole of chapter 1 leaves the one Single question no place; the
  // set can only be filled with the other Double question.
  QuestionList list;
  AddQuizQuestion(list, 1, '2', "1");
  AddQuizQuestion(list, 1, '2', "2:1");
  AddQuizQuestion(list, 1, '1', "1:1");
  QuizOptions options;
  options.size = 2;
  options.levels = {1, 1, 0, 0};
  for (std::uint64_t seed = 0; seed < 30; ++seed) {
    options.seed = seed;
    const QuizDraw draw = DrawQuizSets(list, options);
    ExpectRulesKept(list, options, draw);
  }
}

}  // namespace
