/*
 * Runs stats on a four-question bank and compares the whole report, first as text, then as JSON.
 * Both runs read the same file and must give the same counts.
 */
#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

// Lines 1 and 3 hold the same question once case and blanks are folded.
constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was  made first?\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C40\",\"4\",\"A\",\"Matt 1:1\",\"Whose book?\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C1\",\"1\",\"B\",\"Gen 2:7\",\" WHO WAS MADE FIRST? \",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C68\",\"\",\"X\",\"Othr 1\",\"Anything else?\",\"a\",\"b\",\"c\",\"d\"\r\n";

TEST(StatsCommand, CountsTheBankAndListsItsDuplicates) {
  TempDir dir;
  dir.Write("bank.qus", kBank);

  QvrRun run = RunQvr("stats bank.qus");
  EXPECT_EQ(run.status, 0);
  // C1 counts as Old, C40 as New and C68 as other. The empty level and the answer X fall under
  // other too, so each group adds up to 4. The duplicate shows the text of its first line as
  // written, with both blanks.
  EXPECT_EQ(run.out,
            "questions: 4\n"
            "deleted: 0\n"
            "testament: Old 2, New 1, other 1\n"
            "books: Gen 2, Matt 1, Othr 1\n"
            "levels: Single 1, Double 1, Triple 0, Home Run 1, other 1\n"
            "answers: A 1, B 2, C 0, D 0, other 1\n"
            "duplicates: 1\n"
            "  lines 1, 3: Who was  made first?\n");

  run = RunQvr("stats --json bank.qus");
  EXPECT_EQ(run.status, 0);
  // Here duplicates is a list of groups, not a count.
  EXPECT_EQ(run.out, R"({
  "questions": 4,
  "deleted": 0,
  "testament": {
    "Old": 2,
    "New": 1,
    "other": 1
  },
  "books": {
    "Gen": 2,
    "Matt": 1,
    "Othr": 1
  },
  "levels": {
    "Single": 1,
    "Double": 1,
    "Triple": 0,
    "Home Run": 1,
    "other": 1
  },
  "answers": {
    "A": 1,
    "B": 2,
    "C": 0,
    "D": 0,
    "other": 1
  },
  "duplicates": [
    {
      "question": "Who was  made first?",
      "lines": [
        1,
        3
      ]
    }
  ]
}
)");
}

}  // namespace
