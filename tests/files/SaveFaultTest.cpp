// Faults injected into every way a file is replaced: a save with its backup, Save As onto an
// existing file, the save of a file that is its own backup, the reference table build and
// the restore. After each, the files on disk are the versions they were, the user was told
// what failed, and a retry once the fault is gone writes the new version.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "questions/CopyExpandFile.h"
#include "questions/QuestionBackup.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "refbuild/REFBUILD.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

using Files = std::map<std::string, std::string>;

// Enough questions for several blocks of writing; the table is one write.
constexpr std::size_t kQuestionCount = 5000;

void FillStore() {
  TheQuestionList().ClearQuestions();
  for (std::size_t n = 0; n < kQuestionCount; ++n) {
    QuestionFields fields{};
    const std::string text = "Question " + std::to_string(n) + std::string(60, '?');
    text.copy(fields.question, sizeof fields.question - 1);
    for (char* answer : fields.answers) std::string(20, 'a').copy(answer, 20);
    TheQuestionList().AppendQuestion(std::make_unique<TQVREDataObj>(fields));
  }
}

std::string RestoreSource() {
  std::string bytes;
  while (bytes.size() < 700 * 1024) bytes += "\"C1\",\"1\",\"A\",\"Gen 1:1\",\"restored\"\r\n";
  return bytes;
}

struct Fault {
  const char* name;
  FileCall call;
  int nth;
  int errorNumber;
};

// One way of replacing a file: what is on disk before, how it runs, what a failure reports.
struct Operation {
  const char* name;
  Files before;
  // Runs the operation: empty when it succeeds, otherwise what it reported.
  std::function<std::string()> run;
  std::function<std::string(const Fault&, const std::string& description)> failure;
  bool savesQuestions = false;  // a save of the question file, with the editor's messages
};

std::string Rewrite(const Fault&, const std::string& description) {
  return "Rewrite file error! --" + description + "\n";
}

std::vector<Operation> Operations() {
  const std::string table(20234, '\x7f');
  return {
      {"save with backup",
       {{"bank.qus", "current\r\n"}, {"bank.qbk", "older\r\n"}},
       [] {
         MessageBoxRecorder boxes;
         CurrentFilePath() = "bank.qus";
         return SaveWithBackup(nullptr) == 1 ? std::string() : boxes.Texts();
       },
       [](const Fault& fault, const std::string& description) {
         const std::string names = "\n\nOld name = bank.qus\nNew name = bank.qbk";
         if (fault.call == FileCall::Link && fault.nth == 2) {
           return "Rename file error 1 --" + description + names;
         }
         if (fault.call == FileCall::Rename) {
           return (fault.nth == 1 ? "Rename file error 2 --" : "Error deleting old backup file! --") +
                  description + names;
         }
         return Rewrite(fault, description);
       },
       true},
      {"save as onto a file", {{"other.qus", "other\r\n"}},
       [] {
         MessageBoxRecorder boxes;
         return WriteQuestionFile("other.qus", nullptr) == 1 ? std::string() : boxes.Texts();
       },
       Rewrite, true},
      {"save of its own backup", {{"bank.qbk", "current\r\n"}},
       [] {
         MessageBoxRecorder boxes;
         CurrentFilePath() = "bank.qbk";
         return SaveWithBackup(nullptr) == 1 ? std::string() : boxes.Texts();
       },
       Rewrite, true},
      {"reference table build", {{"QVREVAL.DTA", table}},
       [] {
         MessageBoxRecorder boxes;
         return BUILDFILE() == kBuildFileWritten ? std::string() : boxes.Texts();
       },
       [](const Fault& fault, const std::string& description) {
         return fault.call == FileCall::Write ? std::string("Write file error!")
                                              : "Write file error! --" + description + "\n";
       }},
      {"restore", {{"DEREZ.QUS", "current\r\n"}, {"backup.qbk", RestoreSource()}},
       [] {
         const std::int32_t result = CopyExpandFile("backup.qbk", "DEREZ.QUS");
         return result > 0 ? std::string() : std::to_string(result);
       },
       [](const Fault& fault, const std::string&) {
         return std::to_string(fault.call == FileCall::Rename ? kCopyDestinationInvalid
                                                              : kCopyNoSpace);
       }},
  };
}

Files ReadAll(const TempDir& dir) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    files[entry.path().filename().string()] = dir.Read(entry.path().filename().string());
  }
  return files;
}

void Prepare(const TempDir& dir, const Operation& operation) {
  for (const auto& [name, bytes] : operation.before) dir.Write(name, bytes);
}

class SaveFaultTest : public testing::Test {
 protected:
  SaveFaultTest() { FillStore(); }
  ~SaveFaultTest() override { TheQuestionList().ClearQuestions(); }

  // A clean run of operation: the files it leaves, and how many calls of each kind it makes.
  static Files CleanRun(const Operation& operation, std::map<FileCall, int>& calls) {
    Files after;
    for (FileCall call : {FileCall::Write, FileCall::Fsync, FileCall::Close, FileCall::Link,
                          FileCall::Rename}) {
      TempDir dir;
      Prepare(dir, operation);
      InjectedFault counting(call, 0, 0);
      EXPECT_EQ(operation.run(), "");
      calls[call] = counting.Calls();
      after = ReadAll(dir);
    }
    return after;
  }
};

TEST_F(SaveFaultTest, AFailedReplacementLeavesEveryFileAsItWasAndARetryWrites) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.name);
    std::map<FileCall, int> calls;
    const Files after = CleanRun(operation, calls);
    ASSERT_NE(after, operation.before);

    const Fault faults[] = {
        {"first write, no space", FileCall::Write, 1, ENOSPC},
        {"a middle write, no space", FileCall::Write, calls[FileCall::Write] / 2 + 1, ENOSPC},
        {"last write, no space", FileCall::Write, calls[FileCall::Write], ENOSPC},
        {"sync of the file", FileCall::Fsync, 1, EIO},
        {"close of the file", FileCall::Close, 1, EIO},
        {"naming the new file", FileCall::Link, 1, EIO},
        {"linking the backup", FileCall::Link, 2, EIO},
        {"first rename", FileCall::Rename, 1, EIO},
        {"second rename", FileCall::Rename, 2, EIO},
    };
    for (const Fault& fault : faults) {
      if (fault.nth > calls[fault.call]) continue;
      SCOPED_TRACE(fault.name);
      TempDir dir;
      Prepare(dir, operation);
      std::string reported;
      {
        InjectedFault injected(fault.call, fault.nth, fault.errorNumber);
        reported = operation.run();
      }
      EXPECT_EQ(reported, operation.failure(fault, std::strerror(fault.errorNumber)));
      EXPECT_EQ(ReadAll(dir), operation.before);
      // Retried, and retried again, the same fault changes nothing.
      {
        InjectedFault injected(fault.call, fault.nth, fault.errorNumber);
        EXPECT_NE(operation.run(), "");
      }
      EXPECT_EQ(ReadAll(dir), operation.before);
      EXPECT_EQ(operation.run(), "");
      EXPECT_EQ(ReadAll(dir), after);
    }
  }
}

// The folder's sync is the last one, after the new version took its name: a save that fails
// there says the version is in place, and leaves the files of a good save.
TEST_F(SaveFaultTest, AFailedSyncOfTheFolderSaysTheNewVersionIsInPlace) {
  for (const Operation& operation : Operations()) {
    if (!operation.savesQuestions) continue;
    SCOPED_TRACE(operation.name);
    std::map<FileCall, int> calls;
    const Files after = CleanRun(operation, calls);
    TempDir dir;
    Prepare(dir, operation);
    std::string reported;
    {
      InjectedFault folderSync(FileCall::Fsync, calls[FileCall::Fsync], EIO);
      reported = operation.run();
    }
    EXPECT_EQ(reported, "The new version of the file is in place but may not survive a power cut "
                        "--Input/output error\n");
    EXPECT_EQ(ReadAll(dir), after);
  }
}

// A process killed in the middle of writing leaves the old versions whole and nothing else.
TEST_F(SaveFaultTest, AKillAtAWriteLeavesEveryFileAsItWas) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.name);
    std::map<FileCall, int> calls;
    const Files after = CleanRun(operation, calls);
    for (const int nth : {1, calls[FileCall::Write] / 2 + 1, calls[FileCall::Write]}) {
      SCOPED_TRACE(nth);
      TempDir dir;
      Prepare(dir, operation);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        InjectedFault killing(FileCall::Write, nth, 0, FaultAction::Kill);
        operation.run();
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(ReadAll(dir), operation.before);
      EXPECT_EQ(operation.run(), "");
      EXPECT_EQ(ReadAll(dir), after);
    }
  }
}

// A file system without hard links gets a copy of the current file as its backup.
TEST_F(SaveFaultTest, WithoutHardLinksTheBackupIsACopy) {
  TempDir dir;
  dir.Write("bank.qus", "current\r\n");
  CurrentFilePath() = "bank.qus";
  MessageBoxRecorder boxes;
  {
    InjectedFault noHardLinks(FileCall::Link, 2, EPERM);
    ASSERT_EQ(SaveWithBackup(nullptr), 1);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(dir.Read("bank.qbk"), "current\r\n");
  EXPECT_EQ(ReadAll(dir).size(), 2u);
}

// A real save of a large bank killed at a random point, many times: the file and its backup
// each hold one whole version at every instant.
TEST_F(SaveFaultTest, ASaveKilledAtRandomLeavesWholeVersions) {
  TheQuestionList().ClearQuestions();
  for (std::size_t n = 0; n < 100000; ++n) {
    QuestionFields fields{};
    ("Question " + std::to_string(n)).copy(fields.question, sizeof fields.question - 1);
    TheQuestionList().AppendQuestion(std::make_unique<TQVREDataObj>(fields));
  }
  const std::string older = "older\r\n";
  const std::string current = "current\r\n";
  TempDir dir;
  CurrentFilePath() = "bank.qus";
  MessageBoxRecorder boxes;

  // One clean save gives the new version and how long a save takes.
  dir.Write("bank.qus", current);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(SaveWithBackup(nullptr), 1);
  const auto saveTime = std::chrono::steady_clock::now() - start;
  const std::string saved = dir.Read("bank.qus");

  std::mt19937 random(20261223);
  std::uniform_int_distribution<long> delay(
      0, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 3 / 2);
  for (int run = 0; run < 40; ++run) {
    dir.Write("bank.qus", current);
    dir.Write("bank.qbk", older);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(SaveWithBackup(nullptr) == 1 ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const Files files = ReadAll(dir);
    const std::string file = files.at("bank.qus");
    const std::string backup = files.at("bank.qbk");
    EXPECT_TRUE(file == current || file == saved) << "run " << run;
    EXPECT_TRUE(backup == older || backup == current) << "run " << run;
    if (WIFEXITED(status)) {
      EXPECT_EQ(files, (Files{{"bank.qus", saved}, {"bank.qbk", current}}));
    }
  }
  // The next save, after whatever the kills left, writes the new version.
  ASSERT_EQ(SaveWithBackup(nullptr), 1);
  EXPECT_EQ(dir.Read("bank.qus"), saved);
}

}  // namespace
