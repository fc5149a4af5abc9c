// qvr print and qvr quiz --pdf run inside the test, so that faults can be put into their
// file calls.
#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/PrintFileCommand.h"
#include "cli/PrintOptions.h"
#include "cli/QuizCommand.h"
#include "cli/QuizPrintCommand.h"
#include "tests/cli/InProcessRun.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C2\",\"1\",\"A\",\"Ex 3:2\",\"Out of what?\",\"A bush\",\"A cloud\",\"A rock\",\"A well\"\r\n";

CommandRun RunPrintInProcess(std::vector<std::string> arguments) {
  return RunInProcess(
      [](CLI::App& app, ExitStatus& status) {
        AddPrintOptions(app,
                        [&status](const PrintOptions& options) { status = RunPrint(options); });
        AddQuizCommand(app, status, RunQuizPrint);
      },
      std::move(arguments));
}

// The PDF writer's own writes go to memory, out of reach of a full disk; only the whole
// document replaces the old file, and a failing write of it is said and leaves the old one.
TEST(ReplacedPdf, OnlyTheWholeDocumentReplacesTheOldFile) {
  const std::vector<std::vector<std::string>> commands = {
      {"print", "bank.qus", "--style", "1", "--pdf", "out.pdf"},
      {"quiz", "bank.qus", "--sets", "1", "--size", "1", "--pdf", "out.pdf"}};
  for (const auto& command : commands) {
    for (const bool diskFull : {false, true}) {
      SCOPED_TRACE(command[0] + (diskFull ? " on a full disk" : ""));
      TempDir dir;
      dir.Write("bank.qus", kBank);
      dir.Write("out.pdf", "old");
      std::optional<InjectedFault> full;
      if (diskFull) full.emplace(FileCall::Write, 1, ENOSPC);
      const CommandRun run = RunPrintInProcess(command);
      full.reset();

      const std::string pdf = dir.Read("out.pdf");
      if (diskFull) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "qvr: out.pdf: No space left on device\n");
        EXPECT_EQ(pdf, "old");
      } else {
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
      }
    }
  }
}

}  // namespace
