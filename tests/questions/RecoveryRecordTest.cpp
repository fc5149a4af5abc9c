#include "questions/RecoveryRecord.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "questions/QuestionList.h"
#include "tests/questions/QuestionListTexts.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

void Fill(QuestionList& list) {
  for (const char* text : {"zero", "one", "two"}) list.AppendQuestion(Question(text));
}

RecoveryChange Stored(std::size_t position, const std::string& text) {
  return StoredChange(position, Question(text));
}

RecoveryChange Added(std::size_t position, const std::string& text) {
  return AddedChange(position, Question(text));
}

const RecoveryOrigin kOrigin{"/quiz/bank.qus", 1234, {1700000000, 5}, 0xfeedu};

std::vector<RecoveryChange> EveryKind() {
  std::vector<RecoveryChange> changes = {Stored(1, "one, edited"), Added(3, "three"),
                                         MarkedChange({{0, kDeletedMark}, {2, kDeletedMark}}),
                                         RemovedLastChange(3), MarkedChange({{2, kNotDeletedMark}})};
  for (std::size_t n = 0; n < changes.size(); ++n) changes[n].made = {1700000100 + time_t(n), 7};
  return changes;
}

// Reads the record and replays it onto the three questions; the reading is kept.
std::vector<std::string> Replayed(const std::string& path, RecoveryReading& reading) {
  QuestionList list;
  Fill(list);
  EXPECT_EQ(ReadRecoveryRecord(path, reading,
                               [&](const RecoveryChange& change) {
                                 EXPECT_TRUE(ApplyRecoveryChange(change, list));
                               }),
            0);
  return Texts(list);
}

TEST(RecoveryRecord, ReplaysEveryKindOfChangeAndKnowsWhereItStarted) {
  TempDir dir;
  const std::string path = dir.File("state/recovery/bank.rec");
  RecoveryRecordWriter writer;
  ASSERT_EQ(writer.Start(path, kOrigin), 0);
  for (const RecoveryChange& change : EveryKind()) ASSERT_EQ(writer.Append(change), 0);

  RecoveryReading reading;
  EXPECT_EQ(Replayed(path, reading),
            (std::vector<std::string>{"zero (D)", "one, edited", "two"}));
  EXPECT_EQ(reading.origin.path, kOrigin.path);
  EXPECT_EQ(reading.origin.size, kOrigin.size);
  EXPECT_EQ(reading.origin.modified.tv_sec, kOrigin.modified.tv_sec);
  EXPECT_EQ(reading.origin.modified.tv_nsec, kOrigin.modified.tv_nsec);
  EXPECT_EQ(reading.origin.hash, kOrigin.hash);
  EXPECT_EQ(reading.changes, 5u);
  EXPECT_EQ(reading.lastMade.tv_sec, 1700000104);
  EXPECT_EQ(reading.wholeLength, static_cast<off_t>(std::filesystem::file_size(path)));
}

// A kill part-way through an append leaves a torn last frame: every cut of it reads as the
// changes before it, and the record goes on after them.
TEST(RecoveryRecord, ATornLastChangeIsIgnoredAndTheRecordGoesOnBeforeIt) {
  TempDir dir;
  const std::string path = dir.File("bank.rec");
  std::vector<RecoveryChange> changes = EveryKind();
  changes.resize(2);
  RecoveryRecordWriter writer;
  ASSERT_EQ(writer.Start(path, kOrigin), 0);
  ASSERT_EQ(writer.Append(changes[0]), 0);
  const auto beforeLast = static_cast<off_t>(std::filesystem::file_size(path));
  ASSERT_EQ(writer.Append(changes[1]), 0);
  writer.Close();
  const auto whole = static_cast<off_t>(std::filesystem::file_size(path));

  const std::string full = dir.Read("bank.rec");
  for (off_t cut = beforeLast + 1; cut < whole; ++cut) {
    SCOPED_TRACE(cut);
    dir.Write("torn.rec", full.substr(0, static_cast<std::size_t>(cut)));
    RecoveryReading reading;
    EXPECT_EQ(Replayed(dir.File("torn.rec"), reading),
              (std::vector<std::string>{"zero", "one, edited", "two"}));
    EXPECT_EQ(reading.changes, 1u);
    EXPECT_EQ(reading.wholeLength, beforeLast);
  }
  // A damaged byte inside the last frame is a torn frame too; the record goes on before it.
  std::string damaged = full;
  damaged[static_cast<std::size_t>(whole) - 3] ^= 0x40;
  dir.Write("torn.rec", damaged);
  RecoveryReading reading;
  Replayed(dir.File("torn.rec"), reading);
  EXPECT_EQ(reading.changes, 1u);
  ASSERT_EQ(writer.Continue(dir.File("torn.rec"), reading.wholeLength), 0);
  ASSERT_EQ(writer.Append(changes[1]), 0);
  EXPECT_EQ(Replayed(dir.File("torn.rec"), reading),
            (std::vector<std::string>{"zero", "one, edited", "two", "three"}));
  EXPECT_EQ(reading.changes, 2u);
}

TEST(RecoveryRecord, AFullDiskOrAFailedSyncIsAFailedAppend) {
  for (const FileCall call : {FileCall::Write, FileCall::Datasync}) {
    SCOPED_TRACE(static_cast<int>(call));
    TempDir dir;
    RecoveryRecordWriter writer;
    ASSERT_EQ(writer.Start(dir.File("bank.rec"), kOrigin), 0);
    const InjectedFault fullDisk(call, 1, ENOSPC);
    EXPECT_EQ(writer.Append(EveryKind()[0]), ENOSPC);
  }
  TempDir dir;
  const InjectedFault fullDisk(FileCall::Write, 1, ENOSPC);
  RecoveryRecordWriter writer;
  EXPECT_EQ(writer.Start(dir.File("bank.rec"), kOrigin), ENOSPC);
}

TEST(RecoveryRecord, AChangeToAQuestionThatIsNotThereIsNotMade) {
  const RecoveryChange missing[] = {Stored(3, "three"), MarkedChange({{1, kDeletedMark}, {3, kDeletedMark}}),
                                    RemovedLastChange(1)};
  for (const RecoveryChange& change : missing) {
    SCOPED_TRACE(static_cast<int>(change.kind));
    QuestionList list;
    Fill(list);
    EXPECT_FALSE(ApplyRecoveryChange(change, list));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"zero", "one", "two"}));
  }
}

TEST(RecoveryRecord, AFileThatIsNoRecordIsRefused) {
  TempDir dir;
  for (const char* bytes : {"", "QVRREC1\n", "a question file\r\n"}) {
    dir.Write("bank.rec", bytes);
    RecoveryReading reading;
    EXPECT_EQ(ReadRecoveryRecord(dir.File("bank.rec"), reading), EINVAL) << bytes;
  }
}

}  // namespace
