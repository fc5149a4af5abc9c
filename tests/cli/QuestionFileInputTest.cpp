#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/cli/QvrRun.h"
#include "tests/printing/PdfText.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C2\",\"1\",\"A\",\"Ex 3:2\",\"Out of what?\",\"A bush\",\"A cloud\",\"A rock\",\"A well\"\r\n"
    "\"C3\",\"1\",\"A\",\"Ex 3:2\",\"Out of what?\",\"A bush\",\"A cloud\",\"A rock\",\"A well\"\r\n"
    "\"C19\",\"9\",\"C\",\"Ps 23:1\",\"Who is my shepherd?\",\"a\",\"b\",\"The Lord\",\"d\"\r\n";

// What every command is asked, with its output on standard output or in out.pdf.
constexpr const char* kCommands[] = {
    "check bank.qbk",
    "export bank.qbk",
    "export --format json bank.qbk",
    "stats --json bank.qbk",
    "find -i what bank.qbk",
    "quiz bank.qbk --sets 1 --size 2 --seed 7 --json",
    "print bank.qbk --style 1 --pdf out.pdf",
};

QvrRun RunWithPdfText(const std::string& command) {
  QvrRun run = RunQvr(command);
  if (std::filesystem::exists("out.pdf")) {
    const auto pages = PdfPages("out.pdf");
    for (const std::string& page : pages.value_or(std::vector<std::string>{"unreadable"})) {
      run.out += Squeeze(page);
    }
    std::filesystem::remove("out.pdf");
  }
  return run;
}

// A backup compressed by the system's compressor reads as the bank it was made from, in every
// command.
TEST(QuestionFileInput, ACompressedBackupReadsAsItsQuestions) {
  TempDir dir;
  dir.Write("bank.qbk", kBank);
  std::vector<QvrRun> plain;
  for (const char* command : kCommands) plain.push_back(RunWithPdfText(command));

  ASSERT_EQ(std::system(MSCOMPRESS_PROGRAM " bank.qbk >/dev/null 2>&1"), 0);
  std::filesystem::rename("bank.qbk_", "bank.qbk");
  ASSERT_NE(dir.Read("bank.qbk"), kBank);
  for (std::size_t n = 0; n < std::size(kCommands); ++n) {
    SCOPED_TRACE(kCommands[n]);
    const QvrRun compressed = RunWithPdfText(kCommands[n]);
    EXPECT_NE(plain[n].out, "");
    EXPECT_EQ(compressed.status, plain[n].status);
    EXPECT_EQ(compressed.out, plain[n].out);
    EXPECT_EQ(compressed.err, plain[n].err);
  }
}

// A compressed file cut short is refused in the restore's words, not read as questions.
TEST(QuestionFileInput, ACutCompressedFileIsRefused) {
  TempDir dir;
  dir.Write("bank.qbk", kBank);
  ASSERT_EQ(std::system(MSCOMPRESS_PROGRAM " bank.qbk >/dev/null 2>&1"), 0);
  const std::string compressed = dir.Read("bank.qbk_");
  dir.Write("bank.qbk", compressed.substr(0, compressed.size() - 10));
  const QvrRun run = RunQvr("check bank.qbk");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "qvr: bank.qbk: The source file format was not valid.\n");
}

}  // namespace
