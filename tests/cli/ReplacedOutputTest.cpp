// qvr's commands run inside the test, so that faults can be put into their file calls.
#include <cerrno>
#include <filesystem>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "questions/FileBlocks.h"
#include "tests/cli/InProcessRun.h"
#include "tests/support/CutFile.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kLine[] = "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who?\",\"a\",\"b\",\"c\",\"d\"\r\n";
constexpr char kRows[] =
    "book,level,answer,reference,question,answer_a,answer_b,answer_c,answer_d\r\n"
    "Gen,2,B,1:1,Who?,a,b,c,d\r\n";

CommandRun RunFileCommand(std::vector<std::string> arguments) {
  return RunInProcess(
      [](CLI::App& app, ExitStatus& status) {
        AddExportCommand(app, status);
        AddImportCommand(app, status);
      },
      std::move(arguments));
}

// What keeps a command from replacing its output, each the way the user meets it.
enum class Obstruction { FolderSync, Obstacle, Lock };

// Import and export say in words why their output was not replaced, or that it was but is
// not yet durable; only when nothing was written does import say so.
TEST(ReplacedOutput, WhatStoppedTheReplacementIsSaid) {
  const struct {
    const char* name;
    const char* output;
    const char* input;
  } commands[] = {{"import", "out.qus", "in.csv"}, {"export", "out.csv", "bank.qus"}};
  for (const Obstruction obstruction :
       {Obstruction::FolderSync, Obstruction::Obstacle, Obstruction::Lock}) {
    for (const auto& command : commands) {
      SCOPED_TRACE(testing::Message() << command.name << " " << static_cast<int>(obstruction));
      TempDir dir;
      dir.Write("in.csv", kRows);
      dir.Write("bank.qus", kLine);
      dir.Write(command.output, "old");
      const std::string hidden = dir.File(std::string(".") + command.output + ".qvr-new");
      std::optional<InjectedFault> fault;
      int lock = -1;
      std::string reason;
      switch (obstruction) {
        case Obstruction::FolderSync:
          fault.emplace(FileCall::Fsync, 2, EIO);  // the new file's sync, then its folder's
          reason = "the new file is in place but may not survive a power cut: Input/output error";
          break;
        case Obstruction::Obstacle:
          ASSERT_EQ(mkdir(hidden.c_str(), 0700), 0);
          reason = hidden + " is in the way: Is a directory";
          break;
        case Obstruction::Lock:
          lock = open(command.output, O_RDONLY);
          ASSERT_EQ(flock(lock, LOCK_EX), 0);
          reason = "another program is writing this file";
          break;
      }
      const CommandRun run = RunFileCommand({command.name, command.input, "-o", command.output});
      fault.reset();
      if (lock >= 0) close(lock);

      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, std::string("qvr: ") + command.output + ": " + reason + "\n");
      const bool placed = obstruction == Obstruction::FolderSync;
      EXPECT_EQ(dir.Read(command.output) != "old", placed);
      EXPECT_EQ(run.out.find("nothing written") != std::string::npos,
                !placed && command.output == std::string("out.qus"));
    }
  }
}

TEST(ReplacedOutput, AFileCutWhileReadIsAReadError) {
  TempDir dir;
  std::string bytes;
  while (bytes.size() < 2 * FileBlocks::kReadAheadFrom) bytes += kLine;
  dir.Write("bank.qus", bytes);
  const InjectedFault cut(FileCall::Read, 3,
                          [&dir] { CutFile(dir.File("bank.qus"), FileBlocks::kBlockLength); });
  const CommandRun run = RunFileCommand({"export", "bank.qus", "-o", "out.csv"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "qvr: bank.qus: the file was cut short by another program while it was read\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.csv"));
}

// A piece of a big file that cannot be read, whichever thread reads it, fails the import
// with the reason, and the output stays as it was.
TEST(ReplacedOutput, APieceThatCannotBeReadFailsTheImport) {
  TempDir dir;
  std::string rows = kRows;
  while (rows.size() < 4 * 1024 * 1024) rows += "Gen,2,B,1:1,Who?,a,b,c,d\r\n";
  dir.Write("in.csv", rows);
  dir.Write("out.qus", "old");
  const InjectedFault fault(FileCall::ReadAt, 3, EIO);
  const CommandRun run = RunFileCommand({"import", "in.csv", "-o", "out.qus"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "qvr: in.csv: Input/output error\n");
  EXPECT_EQ(dir.Read("out.qus"), "old");
}

}  // namespace
