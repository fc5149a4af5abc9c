#include "questions/TQuestionFileLoader.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "questions/FileBlocks.h"
#include "questions/QuestionLineReader.h"
#include "tests/questions/QuestionTestFields.h"
#include "tests/questions/StoreFixture.h"
#include "tests/support/CutFile.h"
#include "tests/support/InjectedFault.h"

namespace {

class TQuestionFileLoaderTest : public StoreFixture {
 protected:
  std::vector<FieldTexts> Load(const std::string& bytes) {
    dir.Write("quiz.qus", bytes);
    CurrentFilePath() = dir.File("quiz.qus");
    TQuestionFileLoader loader(Owner());
    return Loaded();
  }
  static std::vector<FieldTexts> Loaded() {
    std::vector<FieldTexts> questions;
    for (const TQVREDataObj& record : TheQuestionList()) {
      EXPECT_EQ(record.deleted, kNotDeletedMark);
      questions.push_back(TextsOf(record));
    }
    return questions;
  }
};

const FieldTexts kFirst = {"C1", "2", "B", "Gen 1:1", "Who was made first?",
                           "Eve", "Adam", "Cain", "Abel"};
const FieldTexts kEightBit = {"C19", "1", "A", "Ps 23:1", "\x93The Lord\x94 is my \xe9\xff",
                              "\x80\x81", "b", "c", "d"};
const FieldTexts kLast = {"C66", "4", "D", "Rev 22:21", "Last?", "a", "b", "c", "d"};

TEST_F(TQuestionFileLoaderTest, EveryLineIsAQuestion) {
  UnsavedChanges() = true;
  PartialLoad() = true;
  const auto questions = Load(LineOf(kFirst) + "\r\n" + LineOf(kEightBit) + "\r\n\r\n" +
                              LineOf(kLast));
  EXPECT_EQ(questions, (std::vector<FieldTexts>{kFirst, kEightBit, {}, kLast}));
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(UnsavedChanges());  // loading leaves the flag to the caller
  EXPECT_FALSE(PartialLoad());
}

TEST_F(TQuestionFileLoaderTest, TextModeDropsCarriageReturnsAndStopsAtCtrlZ) {
  EXPECT_EQ(Load("\"C\r1\",\"\r2\r\"\r\n\n\r\r\n\"C3\"\x1a\"C4\"\r\n\"C5\"\r\n"),
            (std::vector<FieldTexts>{{"C1", "2"}, {}, {}, {"C3"}}));
  EXPECT_EQ(Load(LineOf(kFirst) + "\r\n\r"), (std::vector<FieldTexts>{kFirst}));
  EXPECT_EQ(Load("\x1a" + LineOf(kFirst)), std::vector<FieldTexts>{});
}

// A line of any length is one question, its fields cut to their widths.
TEST_F(TQuestionFileLoaderTest, LongLinesAreOneQuestionEach) {
  const FieldTexts fullReference = {"C68", "3", "C", "Othr 12345678901234", std::string(90, 'q'),
                                    std::string(30, 'a'), std::string(30, 'b'),
                                    std::string(30, 'c'), std::string(30, 'd')};
  const std::string huge(1 << 20, 'h');  // longer than any read
  FieldTexts hugeFields = {"C2", "1", "A", huge, huge, huge, "b", "c", huge};
  FieldTexts hugeKept = {"C2", "1", "A", std::string(20, 'h'), std::string(90, 'h'),
                         std::string(30, 'h'), "b", "c", std::string(30, 'h')};
  ASSERT_GT(LineOf(fullReference).size(), 254u);
  EXPECT_EQ(Load(LineOf(fullReference) + "\r\n" + LineOf(hugeFields) + "\r\n" + LineOf(kLast) +
                 "\r\n"),
            (std::vector<FieldTexts>{fullReference, hugeKept, kLast}));
}

// Lines and line ends that straddle the reads come out as if read one by one.
TEST_F(TQuestionFileLoaderTest, LinesAcrossReadsReadLikeSingleLines) {
  std::string bytes;
  std::vector<FieldTexts> expected;
  for (int n = 0; bytes.size() < 3 * 256 * 1024; ++n) {
    const std::string text(static_cast<std::size_t>(n * 37 % 301), static_cast<char>('a' + n % 26));
    const FieldTexts fields = {"C" + std::to_string(n % 68 + 1), "1", "A", text, text,
                               text, text, std::to_string(n), text};
    const std::string line = LineOf(fields);
    bytes += line + "\r\n";
    QuestionFields parsed;
    ParseQuestionLine(line, parsed);
    expected.push_back(TextsOf(parsed));
  }
  EXPECT_EQ(Load(bytes), expected);
}

// Lines that break the pairing of quotes (an odd number of them, a quote where a separator
// belongs) or hold a control byte do not change how the lines around them are read.
TEST_F(TQuestionFileLoaderTest, BrokenLinesLeaveTheOthersReadAsSingleLines) {
  const std::vector<std::string> broken = {
      "\"C1\",\"2\"x", "\"C1\",\"\"\"2\",\"B\"", "\"C1\",\"2\",\"B\"\",\"Gen\"",
      "\"C1\",\"2\",\"B\",\"Gen\t1:1\",\"Who?\",\"a\",\"b\",\"c\",\"d\"", "\"", "no quote"};
  std::string bytes;
  std::vector<FieldTexts> expected;
  const auto add = [&](const std::string& line) {
    bytes += line + "\r\n";
    QuestionFields parsed;
    ParseQuestionLine(line, parsed);
    expected.push_back(TextsOf(parsed));
  };
  for (int n = 0; bytes.size() < 3 * 64 * 1024; ++n) {
    add(LineOf({"C" + std::to_string(n % 68 + 1), "1", "A", "Gen 1:1",
                std::string(static_cast<std::size_t>(n % 90), 'q'), "a", "b", "c", "d"}));
    if (n % 7 == 0) add(broken[static_cast<std::size_t>(n / 7) % broken.size()]);
  }
  EXPECT_EQ(Load(bytes), expected);
}

// A missing file, a folder or a named pipe is no question file: the store keeps what it had,
// the reason is shown, and the pipe is not waited on.
TEST_F(TQuestionFileLoaderTest, FileThatCannotBeOpenedChangesNothingAndIsReported) {
  Load(LineOf(kFirst) + "\r\n" + LineOf(kLast) + "\r\n");
  PartialLoad() = true;  // the questions in memory are still those of a file read in part
  std::filesystem::create_directory(dir.Path() / "folder.qus");
  ASSERT_EQ(mkfifo(dir.File("pipe.qus").c_str(), 0600), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir.File("missing.qus"), "No such file or directory"},
      {std::string(), "No such file or directory"},
      {dir.File("folder.qus"), "Is a directory"},
      {dir.File("pipe.qus"), "Invalid argument"},
  };
  for (const auto& [path, reason] : cases) {
    boxes.Clear();
    CurrentFilePath() = path;
    TQuestionFileLoader loader(Owner());
    EXPECT_FALSE(loader.Opened()) << path;
    EXPECT_EQ(Loaded(), (std::vector<FieldTexts>{kFirst, kLast})) << path;
    EXPECT_TRUE(PartialLoad()) << path;
    ExpectOneBox("Error opening input file! --" + reason + "\n\nFile name = " + path);
  }
}

// Reading /proc/self/mem from its start fails with an input/output error at once.
TEST_F(TQuestionFileLoaderTest, ReadErrorIsShownAndTheListKeepsWhatWasRead) {
  Load(LineOf(kFirst) + "\r\n");
  CurrentFilePath() = "/proc/self/mem";
  TQuestionFileLoader loader(Owner());
  EXPECT_TRUE(loader.Opened());
  ExpectOneBox("Error closing input file! --Input/output error\n");
  EXPECT_EQ(TheQuestionList().QuestionCount(), 0u);
  EXPECT_TRUE(PartialLoad());
}

// A read that fails part way through a large file, read ahead, or a file that another program
// cuts below what was read: the lines whole before it are kept, the one it cuts is not.
TEST_F(TQuestionFileLoaderTest, ReadErrorPartWayKeepsTheLinesBeforeIt) {
  std::string bytes;
  while (bytes.size() < 2 * FileBlocks::kReadAheadFrom) bytes += LineOf(kFirst) + "\r\n";
  const std::size_t readBeforeFault = 2 * FileBlocks::kBlockLength;
  const auto kept = static_cast<std::size_t>(
      std::count(bytes.begin(), bytes.begin() + readBeforeFault, '\n'));
  ASSERT_NE(bytes[readBeforeFault - 1], '\n');
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "read error");
    boxes.Clear();
    const InjectedFault fault =
        cut ? InjectedFault(FileCall::Read, 3,
                            [this] { CutFile(dir.File("quiz.qus"), FileBlocks::kBlockLength); })
            : InjectedFault(FileCall::Read, 3, EIO);
    Load(bytes);
    ExpectOneBox(std::string("Error closing input file! --") +
                 (cut ? "the file was cut short by another program while it was read"
                      : "Input/output error") +
                 "\n");
    EXPECT_EQ(TheQuestionList().QuestionCount(), kept);
    EXPECT_TRUE(PartialLoad());
  }
}

}  // namespace
