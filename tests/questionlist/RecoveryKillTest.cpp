#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "questions/TQuestionFileLoader.h"
#include "windowing/StandardIds.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempDir.h"

namespace {

constexpr char kBank[] =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n"
    "\"C1\",\"1\",\"A\",\"Gen 6:14\",\"Who built the ark?\",\"Noah\",\"Shem\",\"Ham\",\"Lot\"\r\n"
    "\"C2\",\"3\",\"C\",\"Ex 3:2\",\"What burned but was not consumed? Caf\xE9\",\"a\",\"b\",\"c\",\"d\"\r\n";
constexpr int kChangeKinds = 5;  // Delete, Edit, Add, Undo, Redo

// Runs the child editor over the folder until it is killed: by this test once it is ready,
// or by itself in the middle of an append.
void RunUntilKilled(const TempDir& dir, int changes, std::optional<std::size_t> keptBytes) {
  const std::string count = std::to_string(changes);
  const std::string kept = keptBytes ? std::to_string(*keptBytes) : std::string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(RECOVERY_CHILD, RECOVERY_CHILD, dir.Path().c_str(), count.c_str(),
          keptBytes ? kept.c_str() : nullptr, nullptr);
    _exit(127);
  }
  if (!keptBytes) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(dir.Path() / "ready") && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// The next start: the file opened and its record recovered with Yes; what a save writes then.
std::string Recovered(const TempDir& dir) {
  MessageBoxRecorder boxes;
  RecoveryFolder() = dir.File("state");
  CurrentFilePath() = dir.File("bank.qus");
  TheQuestionList().ClearQuestions();
  { TQuestionFileLoader loader(nullptr); }
  boxes.Answer(IDYES);
  OfferRecovery(nullptr);
  EXPECT_EQ(WriteQuestionFile(dir.File("recovered.qus"), nullptr), kSaved);
  DropRecoveryRecord();
  return dir.Read("recovered.qus");
}

// What a save would have written after the first `changes` changes.
std::string Expected(const TempDir& dir, int changes) {
  return changes == 0 ? std::string(kBank) : dir.Read("expected-" + std::to_string(changes - 1) + ".qus");
}

TEST(RecoveryKillTest, AKillAfterEachKindOfChangeLosesNone) {
  for (int changes = 1; changes <= kChangeKinds; ++changes) {
    SCOPED_TRACE(changes);
    TempDir dir;
    dir.Write("bank.qus", kBank);
    RunUntilKilled(dir, changes, std::nullopt);
    const std::string expected = Expected(dir, changes);
    EXPECT_NE(expected, Expected(dir, changes - 1));
    EXPECT_EQ(Recovered(dir), expected);
  }
}

// Killed part-way through the append of the next change, the record gives back the changes
// before it.
TEST(RecoveryKillTest, AKillInTheMiddleOfAnAppendLosesOnlyThatChange) {
  for (int changes = 0; changes < kChangeKinds; ++changes) {
    // The shortest frame, an Undo of an Add, is 37 bytes long.
    for (const std::size_t kept : {1u, 11u, 30u}) {
      SCOPED_TRACE(std::to_string(changes) + " changes, " + std::to_string(kept) + " bytes kept");
      TempDir dir;
      dir.Write("bank.qus", kBank);
      RunUntilKilled(dir, changes, kept);
      EXPECT_EQ(Recovered(dir), Expected(dir, changes));
    }
  }
}

}  // namespace
