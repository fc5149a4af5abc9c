#include "quizsets/QuestionVerses.h"

#include <string>

#include <gtest/gtest.h>

#include "reference/BookList.h"

namespace {

QuestionFields Question(std::string_view book, std::string_view reference) {
  QuestionFields fields;
  SetField(fields.book, book);
  SetField(fields.reference, reference);
  return fields;
}

constexpr std::int64_t Verse(std::int64_t chapter, std::int64_t verse) {
  return chapter * QuestionVerses::kChapterStride + verse;
}

TEST(QuestionVerses, ReadsTheVersesOfAReference) {
  struct Case {
    const char* book;
    const char* reference;
    bool known;
    std::int64_t first, last;
  };
  const Case cases[] = {
      {"C1", "Gen 1:1", true, Verse(1, 1), Verse(1, 1)},
      {"C40", "Matt 5:3-10", true, Verse(5, 3), Verse(5, 10)},
      {"C40", "Matt 6", true, Verse(6, 0), Verse(6, 999)},
      {"C40", "Matt 5:30-6:2", true, Verse(5, 30), Verse(6, 2)},
      {"C19", "Ps 119:3,5", true, Verse(119, 3), Verse(119, 5)},
      {"C1", "Gen 3:", true, Verse(3, 0), Verse(3, 999)},
      {"C1", "Gen 3:10-4", true, Verse(3, 10), Verse(3, 10)},
      {"C67", "Ctsm Q12", true, Verse(12, 0), Verse(12, 999)},
      {"C1", "Gen", false, 0, 0},
      {"C1", "Gen 0:4", false, 0, 0},
      {"C99", "Gen 1:1", false, 0, 0},
  };
  for (const Case& c : cases) {
    const QuestionFields question = Question(c.book, c.reference);
    const QuestionVerses verses = VersesOf(question);
    EXPECT_EQ(verses.known, c.known) << c.reference;
    if (!c.known) continue;
    EXPECT_EQ(verses.first, c.first) << c.reference;
    EXPECT_EQ(verses.last, c.last) << c.reference;
  }
}

TEST(QuestionVerses, TellsWhenTwoQuestionsShareAVerse) {
  struct Case {
    const char* bookA;
    const char* referenceA;
    const char* bookB;
    const char* referenceB;
    bool share;
  };
  const Case cases[] = {
      {"C1", "Gen 1:1", "C1", "Gen 1:1", true},
      {"C1", "Gen 1:1", "C1", "Gen 1:2", false},
      {"C40", "Matt 5:3-10", "C40", "Matt 5:10", true},
      {"C40", "Matt 5:3-10", "C40", "Matt 5:11", false},
      {"C40", "Matt 5", "C40", "Matt 5:44", true},
      {"C40", "Matt 5:30-6:2", "C40", "Matt 6:1", true},
      {"C1", "Gen 1:1", "C2", "Ex 1:1", false},
      {"C67", "Ctsm", "C67", "Ctsm", false},
      {"C1", "Gen", "C1", "Gen 1:1", false},
  };
  for (const Case& c : cases) {
    const QuestionFields a = Question(c.bookA, c.referenceA);
    const QuestionFields b = Question(c.bookB, c.referenceB);
    EXPECT_EQ(ShareAVerse(VersesOf(a), VersesOf(b)), c.share) << c.referenceA << " / " << c.referenceB;
    EXPECT_EQ(ShareAVerse(VersesOf(b), VersesOf(a)), c.share) << c.referenceB << " / " << c.referenceA;
  }
}

}  // namespace
