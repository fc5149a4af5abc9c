#include "quizsets/QuizOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(QuizOptions, NamesTheFirstOptionOutsideItsLimits) {
  struct Case {
    int sets, size, alternates, single;
    QuizMaterial material;
    const char* fault;
  };
  const Case cases[] = {
      {1, 1, 0, 0, {}, ""},
      {500, 100, 50, 100, {false, {40, 5}, {40, 5}}, ""},
      {0, 1, 0, 0, {}, "The number of sets must be from 1 to 500."},
      {501, 1, 0, 0, {}, "The number of sets must be from 1 to 500."},
      {1, 101, 0, 0, {}, "The questions per set must be from 1 to 100."},
      {1, 5, -1, 0, {}, "The alternates per set must be from 0 to 50."},
      {1, 5, 51, 0, {}, "The alternates per set must be from 0 to 50."},
      {1, 5, 0, -1, {}, "The count of Single questions must be from 0 to 100."},
      {1, 5, 0, 6, {}, "The level counts add up to 6, more than the 5 questions of a set."},
      {1, 5, 0, 0, {false, {2, 0}, {1, 50}}, "The material ends at Gen 50, before it begins at Ex."},
      {1, 5, 0, 0, {false, {40, 6}, {40, 5}}, "The material ends at Matt 5, before it begins at Matt 6."},
      {1, 5, 0, 0, {false, {67, 1}, {67, 2}},
       "The material must run from a book and chapter of the Bible to another."},
  };
  for (const Case& c : cases) {
    QuizOptions options;
    options.sets = c.sets;
    options.size = c.size;
    options.alternates = c.alternates;
    options.levels[0] = c.single;
    options.material = c.material;
    EXPECT_EQ(QuizOptionsFault(options), c.fault) << c.sets << " " << c.size << " " << c.alternates;
  }
}

TEST(QuizOptions, ReadsABookAndChapter) {
  struct Case {
    const char* text;
    bool read;
    int book, chapter;
  };
  const Case cases[] = {
      {"Matt 5", true, 40, 5},     {"matt", true, 40, 0},   {"1 Co 13", true, 46, 13},
      {"1 co", true, 46, 0},       {" Gen  1 ", true, 1, 1}, {"Rev22", true, 66, 22},
      {"Ctsm 1", false, 0, 0},     {"Matthew 5", false, 0, 0}, {"Gen 151", false, 0, 0},
      {"Gen 0", false, 0, 0},      {"5", false, 0, 0},      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    ChapterMark mark{-1, -1};
    EXPECT_EQ(ParseChapterMark(c.text, mark), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(mark.book, c.book) << c.text;
      EXPECT_EQ(mark.chapter, c.chapter) << c.text;
    }
  }
}

TEST(QuizOptions, NamesTheMaterial) {
  EXPECT_EQ(MaterialText({}), "Whole bank");
  EXPECT_EQ(MaterialText({false, {1, 1}, {2, 40}}), "Gen 1 - Ex 40");
  EXPECT_EQ(MaterialText({false, {40, 0}, {43, 0}}), "Matt - John");
  EXPECT_EQ(MaterialText({false, {40, 5}, {40, 5}}), "Matt 5");
}

}  // namespace
