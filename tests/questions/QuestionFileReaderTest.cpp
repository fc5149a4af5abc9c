#include "questions/QuestionFileReader.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "questions/FileBlocks.h"
#include "questions/QuestionLineReader.h"
#include "tests/questions/QuestionTestFields.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

using Visited = std::vector<std::pair<std::size_t, FieldTexts>>;

// Question lines, every fifth one broken, up to size bytes, with what each must read as.
struct Bank {
  explicit Bank(std::size_t size) {
    for (std::size_t n = 1; bytes.size() < size; ++n) {
      const std::string text(n * 13 % 97, static_cast<char>('a' + n % 26));
      std::string line = LineOf({"C" + std::to_string(n % 68 + 1), "1", "A", "Gen 1:1", text,
                                 std::to_string(n), "b", "c", text});
      if (n % 5 == 0) line.insert(line.size() / 2, "\"");
      bytes += line + "\r\n";
      QuestionFields parsed;
      ParseQuestionLine(line, parsed);
      expected.emplace_back(n, TextsOf(parsed));
    }
  }
  std::string bytes;
  Visited expected;
};

class QuestionFileReaderTest : public ::testing::Test {
 protected:
  // The file of bytes, open; the one opened before is closed.
  int Open(const std::string& bytes) {
    if (file >= 0) close(file);
    dir.Write("quiz.qus", bytes);
    file = open(dir.File("quiz.qus").c_str(), O_RDONLY);
    EXPECT_GE(file, 0);
    return file;
  }
  ~QuestionFileReaderTest() override {
    if (file >= 0) close(file);
  }

  TempDir dir;
  int file = -1;
};

// Files below and above the read-ahead length are visited alike.
TEST_F(QuestionFileReaderTest, VisitsEveryQuestionInOrder) {
  for (const std::size_t size : {std::size_t{5000}, 8 * FileBlocks::kReadAheadFrom}) {
    const Bank bank(size);
    Visited visited;
    EXPECT_EQ(ReadQuestionFile(Open(bank.bytes), [&visited](const QuestionFields& question,
                                                            std::size_t line) {
                visited.emplace_back(line, TextsOf(question));
              }),
              0);
    EXPECT_TRUE(visited == bank.expected) << size;
  }
}

// A visit that throws ends the reading: no question is visited after it, and what it threw
// reaches the caller; running out of memory gives ENOMEM.
TEST_F(QuestionFileReaderTest, VisitThatThrowsEndsTheReading) {
  const Bank bank(8 * FileBlocks::kReadAheadFrom);
  std::size_t visits = 0;
  EXPECT_THROW(ReadQuestionFile(Open(bank.bytes),
                                [&visits](const QuestionFields&, std::size_t line) {
                                  ++visits;
                                  if (line == 3000) throw std::runtime_error("visit");
                                }),
               std::runtime_error);
  EXPECT_EQ(visits, 3000u);
  EXPECT_EQ(ReadQuestionFile(Open(bank.bytes),
                             [](const QuestionFields&, std::size_t line) {
                               if (line == 3000) throw std::bad_alloc();
                             }),
            ENOMEM);
}

// A read that fails part way: every question whole before it is visited, then its error.
TEST_F(QuestionFileReaderTest, ReadErrorEndsTheVisitsWithIt) {
  const Bank bank(8 * FileBlocks::kReadAheadFrom);
  const std::size_t readBeforeFault = 2 * FileBlocks::kBlockLength;
  std::size_t whole = 0;
  for (std::size_t at = 0; (at = bank.bytes.find('\n', at)) < readBeforeFault; ++at) ++whole;
  const InjectedFault fault(FileCall::Read, 3, EIO);
  std::size_t visits = 0;
  EXPECT_EQ(ReadQuestionFile(Open(bank.bytes), [&visits](const QuestionFields&, std::size_t) {
              ++visits;
            }),
            EIO);
  EXPECT_EQ(visits, whole);
}

}  // namespace
