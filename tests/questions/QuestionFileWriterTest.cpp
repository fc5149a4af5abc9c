/*
 * Saves question stores to disk and checks the return value (1 for success, 0 for failure), the
 * file's bytes, the message boxes and the cursor. The store is shared by the whole program, so the
 * fixture empties it around each test. Tests fill it by loading a file or by appending records,
 * then call WriteQuestionFile. Failures come from an impossible path, a lock held elsewhere or an
 * injected write error.
 */
#include "questions/QuestionFileWriter.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "questions/TQuestionFileLoader.h"
#include "tests/questions/QuestionTestFields.h"
#include "tests/questions/StoreFixture.h"
#include "tests/support/InjectedFault.h"

namespace {

class QuestionFileWriterTest : public StoreFixture {
 protected:
  // Texts left out of the braces become empty fields, so {"C1"} is a question with only its book
  // set. The list takes ownership of the record.
  static void Append(const FieldTexts& texts, char deleted = kNotDeletedMark) {
    TheQuestionList().AppendQuestion(std::make_unique<TQVREDataObj>(FieldsOf(texts, deleted)));
  }
  // Books cycle from C1 to C68: n = 67 gives C68 and n = 68 gives C1 again. The number in the
  // question text is the append index, which lets a test tell which record ended up at which
  // position.
  void AppendMany(std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
      Append({"C" + std::to_string(n % 68 + 1), "1", "A", "Gen 1:1",
              "Question " + std::to_string(n), "a", "b", "c", "d"});
    }
  }
};

// Both ends are included, so 0x80 to 0xd9 gives 90 bytes, and 0xda to 0xf7 gives 30. The counter
// is wider than a byte on purpose: an unsigned char could never exceed 0xff, and the loop would
// not end.
std::string EveryHighByte(unsigned char from, unsigned char to) {
  std::string bytes;
  for (unsigned value = from; value <= to; ++value) bytes += static_cast<char>(value);
  return bytes;
}

// Lines with every byte from 0x80 to 0xFF, an empty line, and a last line without its end.
const std::vector<std::string> kFixtureLines = {
    LineOf({"C1", "2", "B", "Gen 1:1", "Who was made first?", "Eve", "Adam", "Cain", "Abel"}),
    LineOf({"C9", "1", "A", "1 Sa 17:49", EveryHighByte(0x80, 0xd9), EveryHighByte(0xda, 0xf7),
            EveryHighByte(0xf8, 0xff), "", "d"}),
    "",
    LineOf({"C12", "3", "C", "2 Ki 2:11", "Who went up by a whirlwind?", "Enoch", "Moses",
            "Elijah", "Elisha"}),
    LineOf({"C68", "0", "X", "Othr 1", "", "", "", "", ""}),
    LineOf({"C40", "4", "D", "Matt 14:29", "Who walked on water to Jesus?", "John", "James",
            "Andrew", "Peter"}),
};

// What is written is what was read, byte for byte, less the questions marked deleted.
TEST_F(QuestionFileWriterTest, RoundTripGivesTheSameBytesLessDeletedQuestions) {
  std::string bytes;
  for (const std::string& line : kFixtureLines) bytes += line + "\r\n";
  // Cuts the last "\r\n" so that the file ends inside its last line, which must still load as a
  // question.
  bytes.resize(bytes.size() - 2);
  dir.Write("in.qus", bytes);
  CurrentFilePath() = dir.File("in.qus");
  TQuestionFileLoader loader(Owner());
  ASSERT_EQ(TheQuestionList().QuestionCount(), kFixtureLines.size());
  // Removes the first, the empty and the last line from the output. Marking shifts nothing, so the
  // three indexes stay valid while the loop runs.
  for (std::size_t n : {0u, 2u, 5u}) TheQuestionList().MarkQuestionDeleted(n);

  EXPECT_EQ(WriteQuestionFile(dir.File("out.qus"), Owner()), 1);
  EXPECT_EQ(dir.Read("out.qus"),
            kFixtureLines[1] + "\r\n" + kFixtureLines[3] + "\r\n" + kFixtureLines[4] + "\r\n");
  // Saving skips the marked questions but leaves them in the store, so the count is still six.
  EXPECT_EQ(TheQuestionList().QuestionCount(), kFixtureLines.size());
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
}

TEST_F(QuestionFileWriterTest, NothingToWriteLeavesAnEmptyFile) {
  dir.Write("out.qus", "old contents\r\n");
  EXPECT_EQ(WriteQuestionFile(dir.File("out.qus"), Owner()), 1);
  EXPECT_EQ(dir.Read("out.qus"), "");
  Append({"C1"}, kDeletedMark);
  Append({"C2"}, kDeletedMark);
  // The first save has already emptied the file. Without old contents put back, the second check
  // would pass even if nothing were truncated.
  dir.Write("out.qus", "old contents\r\n");
  EXPECT_EQ(WriteQuestionFile(dir.File("out.qus"), Owner()), 1);
  EXPECT_EQ(dir.Read("out.qus"), "");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(QuestionFileWriterTest, FileThatCannotBeOpenedIsReported) {
  Append({"C1"});
  // A path below a regular file cannot be opened, whatever rights the test runs with.
  dir.Write("plain", "not a folder");
  EXPECT_EQ(WriteQuestionFile(dir.File("plain/out.qus"), Owner()), 0);
  ExpectOneBox("Something is wrong with the output file");
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
}

// Another program writing the file holds its lock: the file is neither emptied nor written.
TEST_F(QuestionFileWriterTest, FileLockedElsewhereIsNotTouched) {
  Append({"C1"});
  dir.Write("out.qus", "being written elsewhere");
  // flock ties a lock to the open file, not to the process, so this second descriptor conflicts
  // with the writer's own as another program's would.
  const int other = open(dir.File("out.qus").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(WriteQuestionFile(dir.File("out.qus"), Owner()), 0);
  close(other);
  ExpectOneBox("Something is wrong with the output file");
  EXPECT_EQ(dir.Read("out.qus"), "being written elsewhere");
}

// A disk that fills up. A short file fails as it is finished and puts the cursor back; a
// failure while the lines go out leaves the cursor to the caller.
TEST_F(QuestionFileWriterTest, WriteThatFailsIsReported) {
  Append({"C1"});
  {
    // Fails the first write call with ENOSPC. The inner block ends the fault before the results
    // are checked.
    InjectedFault full(FileCall::Write, 1, ENOSPC);
    EXPECT_EQ(WriteQuestionFile("out.qus", Owner()), 0);
  }
  ExpectOneBox("Rewrite file error! --No space left on device\n");
  EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);

  // ExpectOneBox demands exactly one box, so the box from the first save has to go before the
  // second.
  boxes.Clear();
  // Each line takes over 50 bytes, so the store now holds more than 500,000 bytes of text and
  // writing starts well before the last line.
  AppendMany(10000);
  {
    InjectedFault full(FileCall::Write, 1, ENOSPC);
    EXPECT_EQ(WriteQuestionFile("out.qus", Owner()), 0);
  }
  ExpectOneBox("Rewrite file error! --No space left on device\n");
  EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(QuestionFileWriterTest, HundredThousandQuestionsSaveAndLoad) {
  AppendMany(100000);
  // Leaves a gap just before the end: after reloading, index 70000 still holds "Question 70000",
  // while index 99998 holds "Question 99999", moved down by one.
  TheQuestionList().MarkQuestionDeleted(99998);
  ASSERT_EQ(WriteQuestionFile(dir.File("big.qus"), Owner()), 1);
  CurrentFilePath() = dir.File("big.qus");
  TQuestionFileLoader loader(Owner());
  ASSERT_EQ(TheQuestionList().QuestionCount(), 99999u);
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(70000).question), "Question 70000");
  EXPECT_EQ(FieldText(TheQuestionList().QuestionAt(99998).question), "Question 99999");
  ASSERT_EQ(WriteQuestionFile(dir.File("again.qus"), Owner()), 1);
  EXPECT_EQ(dir.Read("again.qus"), dir.Read("big.qus"));
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
