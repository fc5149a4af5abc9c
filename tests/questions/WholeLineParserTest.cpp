#include "questions/WholeLineParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "questions/QuestionLineReader.h"
#include "tests/questions/QuestionTestFields.h"

namespace {

// The first line of a marked block that other lines follow, read when it is well formed.
struct FirstLine {
  bool read = false;
  QuestionFields fields;
};

FirstLine ParseFirstLine(const std::string& line) {
  const std::string text = line + "\n\"" + std::string(300, 'z') + "\",\"later\"\n";
  // Three bytes behind the text may be looked at.
  const auto block = std::make_unique<char[]>(text.size() + 3);
  std::memcpy(block.get(), text.data(), text.size());
  const auto marks = std::make_unique<TextBlockMarks>();
  marks->Mark(std::string_view(block.get(), text.size()));
  // Every byte is written, whatever the fields held: records of one line are alike.
  QuestionFields fields[2];
  std::memset(static_cast<void*>(&fields[0]), 0x55, sizeof(QuestionFields));
  SetField(fields[1].question, "left from the line before");
  fields[1].deleted = kDeletedMark;
  const QuestionFields untouched = fields[1];
  std::size_t next[2];
  for (std::size_t n = 0; n < 2; ++n) {
    const std::uint32_t* closing = marks->ClosingQuotes();
    next[n] = ParseWellFormedLine(*marks, closing, 0, fields[n]);
  }
  EXPECT_EQ(next[0], next[1]);
  if (next[1] == 0) {
    EXPECT_EQ(std::memcmp(&fields[1], &untouched, sizeof(QuestionFields)), 0)
        << line.substr(0, 100);
    return {};
  }
  EXPECT_EQ(next[1], line.size() + 1);
  EXPECT_EQ(std::memcmp(&fields[0], &fields[1], sizeof(QuestionFields)), 0) << line.substr(0, 100);
  EXPECT_EQ(fields[1].deleted, kNotDeletedMark);
  return {true, fields[1]};
}

// Every line read is read exactly as the line reader reads it; lines as the editor writes
// them are all read, whatever their fields hold.
TEST(WholeLineParserTest, ReadsWellFormedLinesAsTheLineReader) {
  const std::string full = LineOf({"C12", "4", "D", std::string(20, 'r'), std::string(90, 'q'),
                                   std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'c'),
                                   std::string(30, 'd')});
  const std::vector<std::string> wellFormed = {
      "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"",
      "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
      "\"C1,\",\",2\",\"B\";\"Gen\xff\",\"\x80\",\"a,b\",\"\",\"c\",\"d\"",
      full,
  };
  const std::vector<std::string> others = {
      "",
      "\"",
      "\"C1\",\"2\",\"B\",\"Gen 1:1\"",
      "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"no closing quote",
      "\"C7\",\"1\",\"A\",\"" + std::string(40, 'x') + "\",\"" + std::string(130, 'y') + "\",\"z\"",
      "\"C1\",\"" + std::string(600, 'q') + "\",\"" + std::string(60000, 'a') + "\",\"b\"",
      "x\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",
      "\"a\0b\",\"c\"" + std::string(1, '\0'),
      "\"C1\",\"2\",\"B\"\",\"Gen 1:1\",\"Who?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"",
      "\"C1\",\"2\"\"B\",\"Gen 1:1\",\"Who?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\",\"x\"",
      "\"C1\",\"2\",\"B\",\"Gen\t1:1\",\"Who?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"",
      full + "x",
      full + "\"",
      full.substr(0, full.size() - 7),
  };
  for (const auto& [lines, read] : {std::pair{wellFormed, true}, std::pair{others, false}}) {
    for (const std::string& line : lines) {
      QuestionFields expected;
      ParseQuestionLine(line, expected);
      const FirstLine first = ParseFirstLine(line);
      EXPECT_EQ(first.read, read) << line.substr(0, 100);
      if (first.read) {
        EXPECT_EQ(TextsOf(first.fields), TextsOf(expected)) << line.substr(0, 100);
      }
    }
  }
}

// Lines of every length up to three words of marks, cut from a line of short fields, so that
// each length ends on a different byte of a chunk and of a word.
TEST(WholeLineParserTest, ReadsLinesOfEveryLengthAsTheLineReader) {
  std::string pattern = LineOf({"C7", "1", "A", "Gen 1:1", "Who?", "a", "bb", "ccc", "dddd"});
  while (pattern.size() < 200) pattern += pattern;
  for (std::size_t length = 0; length <= 200; ++length) {
    const std::string line = pattern.substr(0, length);
    QuestionFields expected;
    ParseQuestionLine(line, expected);
    const FirstLine first = ParseFirstLine(line);
    if (first.read) {
      EXPECT_EQ(TextsOf(first.fields), TextsOf(expected)) << line;
    }
  }
}

}  // namespace
