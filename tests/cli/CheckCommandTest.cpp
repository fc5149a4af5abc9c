#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

// A good question, one without answer B, one beyond the last chapter of Genesis, and one of
// Ctsm, whose chapters are never checked.
constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C2\",\"1\",\"A\",\"Ex 3:2\",\"Out of what?\",\"A bush\",\"\",\"A rock\",\"A well\"\r\n"
    "\"C1\",\"3\",\"C\",\"Gen 51:1\",\"Who was last?\",\"a\",\"b\",\"c\",\"d\"\r\n"
    "\"C67\",\"4\",\"D\",\"Ctsm 99:99\",\"What is man?\",\"a\",\"b\",\"c\",\"d\"\r\n";

TEST(CheckCommand, ReportsEachRefusedQuestionWithItsLineAndTheRulesText) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  dir.Write("good.qus", "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Q?\",\"a\",\"b\",\"c\",\"d\"\r\n");

  QvrRun run = RunQvr("check bank.qus good.qus");
  // Faults alone give status 1, and the reports go to standard output, leaving standard error
  // empty.
  EXPECT_EQ(run.status, 1);
  // The totals cover both files: 4 + 1 questions and 2 + 0 faults. A file without faults gets no
  // line of its own.
  EXPECT_EQ(run.out,
            "bank.qus:2: Answer B must be supplied.\n"
            "bank.qus:3: Chapter invalid.\n"
            "2 files, 5 questions, 2 faults\n");
  EXPECT_EQ(run.err, "");

  run = RunQvr("check --no-validate bank.qus");
  EXPECT_EQ(run.out, "bank.qus:2: Answer B must be supplied.\n1 file, 4 questions, 1 fault\n");

  run = RunQvr("check --json bank.qus");
  EXPECT_EQ(run.status, 1);
  // The questions count includes the faulty ones, hence 4 and not 2. Unreadable files have a
  // counter of their own, apart from the faults.
  EXPECT_EQ(run.out,
            "{\"files\": [\n"
            "  {\"file\": \"bank.qus\", \"faults\": [\n"
            "    {\"line\": 2, \"message\": \"Answer B must be supplied.\"},\n"
            "    {\"line\": 3, \"message\": \"Chapter invalid.\"}\n"
            "  ], \"questions\": 4, \"read\": true}\n"
            "], \"questions\": 4, \"faults\": 2, \"unreadable\": 0}\n");
}

TEST(CheckCommand, ExitStatusTellsSuccessFaultsAndBadUsage) {
  TempDir dir;
  dir.Write("good.qus", "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Q?\",\"a\",\"b\",\"c\",\"d\"\r\n");
  dir.Write("bank.qus", kBank);
  const struct {
    const char* arguments;
    int status;
    const char* err;
  } cases[] = {
      {"check good.qus", 0, ""},
      {"check bank.qus", 1, ""},
      {"check missing.qus", 2, "qvr: missing.qus: No such file or directory\n"},
      {"check good.qus .", 2, "qvr: .: Is a directory\n"},
      {"check bank.qus >/dev/full", 2, "qvr: standard output: No space left on device\n"},
      {"check", 2, "qvr: FILE is required (qvr --help tells more)\n"},
      {"check --frobnicate good.qus", 2,
       "qvr: unknown option \"--frobnicate\" (qvr --help tells more)\n"},
  };
  for (const auto& c : cases) {
    const QvrRun run = RunQvr(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
}

}  // namespace
