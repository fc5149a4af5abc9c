#include "questions/QuestionBackup.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "tests/questions/QuestionTestFields.h"
#include "tests/questions/StoreFixture.h"
#include "tests/support/InjectedFault.h"

namespace {

const FieldTexts kNewQuestion = {"C1", "2", "B", "Gen 1:1", "New question", "a", "b", "c", "d"};
// Built from kNewQuestion, which must stay defined above it, as globals in one file are
// initialized in order. It has no line end, so the expected file contents add "\r\n".
const std::string kNewLine = LineOf(kNewQuestion);

class QuestionBackupTest : public StoreFixture {
 protected:
  // Runs anew for each test, after the StoreFixture part is built. The path is relative, so it has
  // to resolve to the same folder that dir writes to.
  QuestionBackupTest() {
    TheQuestionList().AppendQuestion(std::make_unique<TQVREDataObj>(FieldsOf(kNewQuestion)));
    CurrentFilePath() = "quiz.qus";
  }
  bool Exists(const char* name) const { return std::filesystem::exists(dir.Path() / name); }
};

TEST(BackupPathOf, ReplacesTheExtensionOfTheFileName) {
  // Just the last dot of the file name counts: a.b.qus becomes a.b.qbk, and the dot in dir.v2/quiz
  // belongs to the folder, so .qbk is appended. A .qbk path maps to itself.
  const std::pair<const char*, const char*> cases[] = {
      {"C:/QUIZ/DEREZ.QUS", "C:/QUIZ/DEREZ.qbk"}, {"quiz", "quiz.qbk"},
      {"dir.v2/quiz", "dir.v2/quiz.qbk"},         {"a.b.qus", "a.b.qbk"},
      {"/home/q/.qus", "/home/q/.qbk"},           {"name.", "name.qbk"},
      {"old.qbk", "old.qbk"},
  };
  for (const auto& [path, backup] : cases) EXPECT_EQ(BackupPathOf(path), backup) << path;
}

TEST_F(QuestionBackupTest, SaveKeepsThePreviousFileAsBackup) {
  dir.Write("quiz.qus", "previous\r\n");
  EXPECT_EQ(SaveWithBackup(Owner()), 1);
  EXPECT_EQ(dir.Read("quiz.qbk"), "previous\r\n");
  EXPECT_EQ(dir.Read("quiz.qus"), kNewLine + "\r\n");

  // Saving again replaces the older backup.
  EXPECT_EQ(SaveWithBackup(Owner()), 1);
  EXPECT_EQ(dir.Read("quiz.qbk"), kNewLine + "\r\n");
  EXPECT_EQ(dir.Read("quiz.qus"), kNewLine + "\r\n");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(QuestionBackupTest, MissingCurrentFileWritesNothingAndKeepsTheBackup) {
  dir.Write("quiz.qbk", "older\r\n");
  EXPECT_EQ(SaveWithBackup(Owner()), 0);
  ExpectOneBox("Rename file error 1 --No such file or directory\n"
               "\nOld name = quiz.qus\nNew name = quiz.qbk");
  EXPECT_FALSE(Exists("quiz.qus"));
  // The older backup has to outlive the failed save; deleting it before finding out that quiz.qus
  // is missing would lose the last copy.
  EXPECT_EQ(dir.Read("quiz.qbk"), "older\r\n");
}

TEST_F(QuestionBackupTest, BackupThatCannotBeDeletedStopsTheSave) {
  dir.Write("quiz.qus", "previous\r\n");
  // A folder with something in it can't be removed either as a file or as an empty folder, so the
  // deletion is sure to fail.
  std::filesystem::create_directories(dir.Path() / "quiz.qbk" / "inside");
  EXPECT_EQ(SaveWithBackup(Owner()), 0);
  ExpectOneBox("Error deleting old backup file! --Is a directory\n"
               "\nOld name = quiz.qus\nNew name = quiz.qbk");
  EXPECT_EQ(dir.Read("quiz.qus"), "previous\r\n");
}

// The file and its backup are one file when a backup is opened and saved: it is replaced,
// never deleted.
TEST_F(QuestionBackupTest, FileThatIsItsOwnBackupIsSaved) {
  CurrentFilePath() = "quiz.qbk";
  dir.Write("quiz.qbk", "previous\r\n");
  EXPECT_EQ(SaveWithBackup(Owner()), 1);
  EXPECT_EQ(dir.Read("quiz.qbk"), kNewLine + "\r\n");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A write that fails leaves the file and its backup as they were and the questions in
// memory, so a second save can succeed.
TEST_F(QuestionBackupTest, FailedWriteCanBeSavedAgain) {
  dir.Write("quiz.qbk", "older\r\n");
  dir.Write("quiz.qus", "previous\r\n");
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit tight = limit;
  // Eight bytes is less than the question's line needs, as "New question" alone takes 12.
  tight.rlim_cur = 8;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  const int failed = SaveWithBackup(Owner());
  // The limit and handler are restored before anything is checked, so test output and the second
  // save are not cut off as well.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(failed, 0);
  ExpectOneBox("Rewrite file error! --File too large\n");
  EXPECT_EQ(dir.Read("quiz.qus"), "previous\r\n");
  EXPECT_EQ(dir.Read("quiz.qbk"), "older\r\n");
  EXPECT_EQ(TheQuestionList().QuestionCount(), 1u);
  EXPECT_EQ(SaveWithBackup(Owner()), 1);
  EXPECT_EQ(dir.Read("quiz.qus"), kNewLine + "\r\n");
  // The backup now holds the file from before both saves, showing that the failed attempt did not
  // use up a backup step.
  EXPECT_EQ(dir.Read("quiz.qbk"), "previous\r\n");
}

// A folder at the hidden name that the new file or the backup-to-be takes, with or without
// unnamed files, stops the save with a line that names it; once it is gone the save works.
TEST_F(QuestionBackupTest, AnObstacleAtATemporaryNameIsNamed) {
  const struct {
    const char* obstacle;
    int openFault;
    std::string firstLines;
  } cases[] = {
      {".quiz.qus.qvr-new", 0, "Rewrite file error! --Is a directory\n"},
      {".quiz.qus.qvr-new", EOPNOTSUPP, "Something is wrong with the output file\n"},
      {".quiz.qbk.qvr-new", 0,
       "Rename file error 1 --Is a directory\n\nOld name = quiz.qus\nNew name = quiz.qbk\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstLines);
    boxes.Clear();
    dir.Write("quiz.qus", "previous\r\n");
    dir.Write("quiz.qbk", "older\r\n");
    std::filesystem::create_directories(dir.Path() / c.obstacle / "inside");
    {
      const InjectedFault noUnnamedFiles(FileCall::Open, c.openFault == 0 ? 0 : 1, c.openFault);
      EXPECT_EQ(SaveWithBackup(Owner()), 0);
    }
    ExpectOneBox(c.firstLines + "Remove " + dir.File(c.obstacle) +
                 ", which is in the way of the save.");
    EXPECT_EQ(dir.Read("quiz.qus"), "previous\r\n");
    EXPECT_EQ(dir.Read("quiz.qbk"), "older\r\n");
    std::filesystem::remove_all(dir.Path() / c.obstacle);
    EXPECT_EQ(SaveWithBackup(Owner()), 1);
  }
}

TEST_F(QuestionBackupTest, SaveKeepsTheModeOfTheFile) {
  dir.Write("quiz.qus", "previous\r\n");
  std::filesystem::permissions(dir.Path() / "quiz.qus", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
  ASSERT_EQ(SaveWithBackup(Owner()), 1);
  // Both names are checked, because the newly written file must take over the owner-only mode and
  // the backup must keep it.
  for (const char* name : {"quiz.qus", "quiz.qbk"}) {
    EXPECT_EQ(std::filesystem::status(dir.Path() / name).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << name;
  }
}

}  // namespace
