#include <string>

#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/printing/PdfText.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C2\",\"1\",\"A\",\"Ex 3:2\",\"Out of what?\",\"A bush\",\"A cloud\",\"A rock\",\"A well\"\r\n"
    "\"C19\",\"3\",\"C\",\"Ps 23:1\",\"Who is my shepherd?\",\"a\",\"b\",\"The Lord\",\"d\"\r\n";

TEST(PrintFileCommand, PrintsTheRangeIntoAPdfNumberedFromOne) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  // --from 1 skips the question at index 0, so the bank's second question is printed as number 1.
  const QvrRun run = RunQvr("print bank.qus --style 1 --from 1 --pdf out.pdf");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto pages = PdfPages(dir.Path() / "out.pdf");
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 1u);
  // The page text gives the answers in the order A, C, B, D.
  EXPECT_EQ(Squeeze((*pages)[0]),
            "1 Out of what? A A bush C A rock B A cloud D A well "
            "Correct = A Level = 1 Reference = Ex 3:2 "
            "2 Who is my shepherd? A a C The Lord B b D d "
            "Correct = C Level = 3 Reference = Ps 23:1");
}

TEST(PrintFileCommand, RefusesRangesAsThePrintCommandDoes) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  dir.Write("empty.qus", "");
  // Indexes run from 0 to 2, so 3 is the first start past the list. An end before the beginning
  // gives status 2, the other two refusals status 1.
  const struct {
    const char* arguments;
    int status;
    const char* err;
  } cases[] = {
      {"bank.qus --from 2 --to 1", 2, "qvr: End is less than the beginning - Cancelling print.\n"},
      {"bank.qus --from 3", 1, "qvr: Starting question requested is larger than list\n"},
      {"empty.qus", 1, "qvr: Nothing to print!\n"},
  };
  for (const auto& c : cases) {
    const QvrRun run = RunQvr(std::string("print --style 2 --pdf out.pdf ") + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.pdf")) << c.arguments;
  }
}

// A PDF file that cannot be written is named with the reason, before anything is printed.
TEST(PrintFileCommand, SaysWhyThePdfCannotBeWritten) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  std::filesystem::create_directory(dir.Path() / "folder.pdf");
  const struct {
    const char* pdf;
    const char* err;
  } cases[] = {
      {"missing/out.pdf", "qvr: missing/out.pdf: No such file or directory\n"},
      {"folder.pdf", "qvr: folder.pdf: Is a directory\n"},
  };
  for (const auto& c : cases) {
    const QvrRun run = RunQvr(std::string("print bank.qus --style 2 --pdf ") + c.pdf);
    EXPECT_EQ(run.status, 2) << c.pdf;
    EXPECT_EQ(run.err, c.err) << c.pdf;
  }
}

// Positions run over the whole bank: the last questions of 100,000 print, to a missing or 0
// end as to the last position named.
TEST(PrintFileCommand, ARangePrintsToTheEndOfALargeBank) {
  TempDir dir;
  std::string bank;
  for (int n = 0; n < 100000; ++n) {
    bank += "\"C1\",\"1\",\"A\",\"Gen 1:1\",\"Q" + std::to_string(n) + "?\",\"a\",\"b\",\"c\",\"d\"\r\n";
  }
  dir.Write("bank.qus", bank);
  for (const char* range : {"--from 99997", "--from 99997 --to 0", "--from 99997 --to 99999"}) {
    const QvrRun run = RunQvr(std::string("print bank.qus --style 2 --pdf out.pdf ") + range);
    ASSERT_EQ(run.status, 0) << range << ": " << run.err;
    const auto pages = PdfPages(dir.Path() / "out.pdf");
    ASSERT_TRUE(pages) << range;
    ASSERT_EQ(pages->size(), 1u) << range;
    EXPECT_EQ(Squeeze((*pages)[0]), "1 Q99997? 2 Q99998? 3 Q99999?") << range;
  }
  const QvrRun negative = RunQvr("print bank.qus --style 2 --pdf out.pdf --from -1");
  EXPECT_EQ(negative.status, 2);
}

}  // namespace
