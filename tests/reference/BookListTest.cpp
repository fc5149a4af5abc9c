#include "reference/BookList.h"

#include <gtest/gtest.h>

namespace {

TEST(BookListTest, HoldsTheSixtyEightBooksInOrder) {
  EXPECT_EQ(BookList.front(), "Gen");
  EXPECT_EQ(BookAbbreviation(9), "1 Sa");
  EXPECT_EQ(BookAbbreviation(19), "Ps");
  EXPECT_EQ(BookAbbreviation(66), "Rev");
  EXPECT_EQ(BookAbbreviation(67), "Ctsm");
  EXPECT_EQ(BookAbbreviation(68), "Othr");
  // Numbers on either side of 1 to 68 give an empty text.
  EXPECT_EQ(BookAbbreviation(0), "");
  EXPECT_EQ(BookAbbreviation(69), "");
  for (std::string_view abbreviation : BookList) {
    EXPECT_FALSE(abbreviation.empty());
    EXPECT_LE(abbreviation.size(), 4u) << abbreviation;
  }
}

TEST(BookListTest, BookFieldTextRoundTrips) {
  EXPECT_EQ(BookFieldText(1), "C1");
  EXPECT_EQ(BookFieldText(68), "C68");
  for (int book = 1; book <= kBookCount; ++book) {
    EXPECT_EQ(BookNumberFromField(BookFieldText(book)), book);
  }
}

TEST(BookListTest, AFieldNamingNoBookGivesNone) {
  struct Case {
    const char* field;
    int book;
  };
  // The first character is passed over whatever it is, so X12 gives 12. Blanks before the number
  // are skipped and the number ends at the first other character, so C5x gives 5. Results outside
  // 1 to 68 give kNoBook, also when the digits overflow an int.
  const Case cases[] = {{"", kNoBook},   {"C", kNoBook},  {"C0", kNoBook}, {"C69", kNoBook},
                        {"C-1", kNoBook}, {"Cx", kNoBook}, {"C 7", 7},     {"X12", 12},
                        {"C5x", 5},       {"C007", 7},     {"C99999999999", kNoBook}};
  for (const Case& c : cases) EXPECT_EQ(BookNumberFromField(c.field), c.book) << c.field;
}

// Import and the verse command name books by abbreviation, case ignored; only a whole
// abbreviation names one.
TEST(BookListTest, AnAbbreviationNamesItsBookInAnyCase) {
  for (int book = 1; book <= kBookCount; ++book) {
    EXPECT_EQ(BookNumberOf(BookAbbreviation(book)), book) << BookAbbreviation(book);
  }
  struct Case {
    std::string_view abbreviation;
    int book;
  };
  const Case cases[] = {{"gen", 1},        {"GEN", 1},         {"1 sa", 9},
                        {"oThR", 68},      {"Ge", kNoBook},    {"Gen ", kNoBook},
                        {"Genesis", kNoBook}, {"", kNoBook},   {"1Sa", kNoBook},
                        {std::string_view("Ex\0", 3), kNoBook}, {"Ps\xC9", kNoBook}};
  for (const Case& c : cases) EXPECT_EQ(BookNumberOf(c.abbreviation), c.book) << c.abbreviation;
}

}  // namespace
