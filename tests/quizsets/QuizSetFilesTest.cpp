#include "quizsets/QuizSetFiles.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "files/ReplacementFile.h"
#include "questions/QuestionList.h"
#include "tests/quizsets/QuizTestBank.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

TEST(QuizSetFiles, NumbersTheFilesWithAsManyDigitsAsTheCountNeeds) {
  EXPECT_EQ(QuizSetFilePath("out/Bank", 1, 20), "out/Bank-set01.qus");
  EXPECT_EQ(QuizSetFilePath("Bank", 9, 9), "Bank-set09.qus");
  EXPECT_EQ(QuizSetFilePath("Bank", 7, 100), "Bank-set007.qus");
  EXPECT_EQ(QuizSetFilePath("Bank", 500, 500), "Bank-set500.qus");
}

class QuizSetFileTest : public testing::Test {
 protected:
  QuizSetFileTest() {
    for (int verse = 1; verse <= 4; ++verse) AddQuizQuestion(bank, 1, '1', "1:" + std::to_string(verse));
  }
  TempDir dir;
  QuestionList bank;
  const QuizSet set{{2, 0}, {3}};
};

TEST_F(QuizSetFileTest, HoldsTheQuestionsThenTheAlternates) {
  ReplacementFile file(dir.File("s.qus"));
  ASSERT_TRUE(WriteQuizSetFile(file, bank, set));
  EXPECT_EQ(dir.Read("s.qus"),
            "\"C1\",\"1\",\"B\",\"Gen 1:3\",\"Question 2\",\"An answer\",\"An answer\",\"An answer\",\"An answer\"\r\n"
            "\"C1\",\"1\",\"B\",\"Gen 1:1\",\"Question 0\",\"An answer\",\"An answer\",\"An answer\",\"An answer\"\r\n"
            "\"C1\",\"1\",\"B\",\"Gen 1:4\",\"Question 3\",\"An answer\",\"An answer\",\"An answer\",\"An answer\"\r\n");
}

TEST_F(QuizSetFileTest, AFailedWriteLeavesTheFileAsItWas) {
  dir.Write("s.qus", "old set\r\n");
  for (const FileCall call : {FileCall::Write, FileCall::Fsync, FileCall::Rename}) {
    const int error = call == FileCall::Write ? ENOSPC : EIO;
    InjectedFault fault(call, 1, error);
    ReplacementFile file(dir.File("s.qus"));
    EXPECT_FALSE(WriteQuizSetFile(file, bank, set));
    EXPECT_EQ(file.Error(), error);
    EXPECT_FALSE(file.Placed());
    EXPECT_EQ(dir.Read("s.qus"), "old set\r\n");
  }
  ReplacementFile missing(dir.File("missing/s.qus"));
  EXPECT_FALSE(WriteQuizSetFile(missing, bank, set));
  EXPECT_EQ(missing.Error(), ENOENT);
}

}  // namespace
