/*
 * Checks that the chapter and verse are cut out of a full reference; in these cases the result
 * begins behind the last letter or space. Thus "Othr 123456789012345" is first cut to "Othr
 * 1234567890" and gives the ten digits.
 */
#include "reference/ExtractChapterVerse.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* reference;
  const char* expected;
};

const Case kCases[] = {
    {"1 Sa 3:4", "3:4"},
    {"Gen 12", "12"},
    {"Gen 3:16-18", "3:16-18"},
    {"Gen 3a:5", ":5"},
    {"Gen :5", ":5"},
    {":5", ":5"},
    {"Gen abc", ""},
    {"Gen ", ""},
    {"", ""},
    {"123", "123"},
    {"3:4:5", "3:4:5"},
    // Only the first 15 characters count.
    {"Gen 12345678901:5", "12345678901"},
    {"Othr 123456789012345", "1234567890"},
    {"Gen abcdefghijk:5", ""},
    {"Gen 1234567890:5", "1234567890:"},
};

TEST(ExtractChapterVerseTest, GivesThePartAfterTheAbbreviation) {
  for (const Case& c : kCases) {
    EXPECT_EQ(ExtractChapterVerse(c.reference), c.expected) << c.reference;
  }
}

}  // namespace
