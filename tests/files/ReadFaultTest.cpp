// Faults injected into the reads of the restore, the reference table load and the copy of
// the current file that a save keeps as its backup (where there are no hard links). A read
// that fails or ends before the file does is reported as the operation's read failure and
// leaves every file, and the table in memory, as it was; a read that gives fewer bytes than
// asked for is only read on from.
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "questions/CopyExpandFile.h"
#include "questions/QuestionBackup.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "reference/ReferenceTable.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

using Files = std::map<std::string, std::string>;

// Bytes that differ from one place to the next, so a copy cut or shifted anywhere shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
  return bytes;
}

std::string TableInMemory() {
  return std::string(reinterpret_cast<const char*>(ReferenceTable.data()),
                     sizeof ReferenceTable);
}

struct Operation {
  const char* name;
  Files before;
  // Runs the operation: empty when it succeeds, otherwise the texts of its boxes.
  std::function<std::string()> run;
  // The text of its read failure.
  std::string readFailure;
};

std::vector<Operation> Operations() {
  return {
      {"restore",
       {{"DEREZ.QUS", "current\r\n"}, {"backup.qbk", Pattern(300 * 1024)}},
       [] {
         MessageBoxRecorder boxes;
         const std::int32_t result = CopyExpandFile("backup.qbk", "DEREZ.QUS");
         if (result < 0) ShowCopyError(result, nullptr);
         return boxes.Texts();
       },
       " The source file format was not valid."},
      {"table load",
       {{"QVREVAL.DTA", Pattern(20234)}},
       [] {
         MessageBoxRecorder boxes;
         return LoadReferenceTable() == 1 ? std::string() : boxes.Texts();
       },
       "Read file error! --"},
      {"backup copy",
       {{"bank.qus", Pattern(1000)}, {"bank.qbk", "older\r\n"}},
       [] {
         MessageBoxRecorder boxes;
         CurrentFilePath() = "bank.qus";
         // The second link is the backup's: without it the current file is copied.
         const InjectedFault noHardLinks(FileCall::Link, 2, EPERM);
         return SaveWithBackup(nullptr) == kSaved ? std::string() : boxes.Texts();
       },
       "Rename file error 1 --Input/output error\n\nOld name = bank.qus\nNew name = bank.qbk"},
  };
}

// The faults of one run: the first read gives only shortCount bytes when set, and the
// failing read fails with EIO or ends the file.
struct ReadFault {
  const char* name;
  std::optional<std::size_t> shortCount;
  int failingRead;  // 0 for none: the run succeeds
  int errorNumber;  // 0: the failing read ends the file
};

const ReadFault kFaults[] = {
    {"first read fails", std::nullopt, 1, EIO},
    {"read after a short one fails", 100, 2, EIO},
    {"file ends early after a short read", 100, 2, 0},
    {"file ends at once", std::nullopt, 1, 0},
    {"short first read", 100, 0, 0},
};

// The files of dir, each as its size and a hash of its bytes: a difference shows without
// printing kilobytes.
Files Summary(const TempDir& dir) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string bytes = dir.Read(entry.path().filename().string());
    files[entry.path().filename().string()] =
        std::to_string(bytes.size()) + " bytes, hash " +
        std::to_string(std::hash<std::string>{}(bytes));
  }
  return files;
}

// Puts the files in place, with an empty store and an empty table in memory.
void Prepare(const TempDir& dir, const Operation& operation) {
  for (const auto& [name, bytes] : operation.before) dir.Write(name, bytes);
  TheQuestionList().ClearQuestions();
  ReferenceTable.fill(0);
}

std::string RunWith(const ReadFault& fault, const Operation& operation) {
  std::optional<InjectedFault> shortRead;
  if (fault.shortCount) shortRead.emplace(1, InjectedFault::ShortRead{*fault.shortCount});
  std::optional<InjectedFault> failing;
  if (fault.failingRead != 0 && fault.errorNumber != 0) {
    failing.emplace(FileCall::Read, fault.failingRead, fault.errorNumber);
  } else if (fault.failingRead != 0) {
    failing.emplace(fault.failingRead, InjectedFault::ShortRead{0});
  }
  return operation.run();
}

TEST(ReadFaultTest, AFailedReadIsReportedAndChangesNothingAShortOneIsReadOn) {
  for (const Operation& operation : Operations()) {
    Files after;
    std::string tableAfter;
    {
      TempDir dir;
      Prepare(dir, operation);
      ASSERT_EQ(operation.run(), "") << operation.name;
      after = Summary(dir);
      tableAfter = TableInMemory();
    }
    for (const ReadFault& fault : kFaults) {
      SCOPED_TRACE(std::string(operation.name) + ": " + fault.name);
      TempDir dir;
      Prepare(dir, operation);
      const Files before = Summary(dir);
      const std::string tableBefore = TableInMemory();
      if (fault.failingRead == 0) {
        EXPECT_EQ(RunWith(fault, operation), "");
        EXPECT_EQ(Summary(dir), after);
        EXPECT_TRUE(TableInMemory() == tableAfter);
        continue;
      }
      EXPECT_EQ(RunWith(fault, operation), operation.readFailure);
      EXPECT_EQ(Summary(dir), before);
      EXPECT_TRUE(TableInMemory() == tableBefore);
      // Once the fault is gone the same operation succeeds.
      EXPECT_EQ(operation.run(), "");
      EXPECT_EQ(Summary(dir), after);
    }
  }
}

}  // namespace
