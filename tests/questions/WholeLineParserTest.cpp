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

// Reads line as the first line of a marked block, with text of other lines after it that
// must not reach the fields.
QuestionFields ParseFirstLine(const std::string& line) {
  const std::string block = line + "\n\"" + std::string(300, 'z') + "\",\"later\"\n";
  const auto marks = std::make_unique<TextBlockMarks>();
  marks->Mark(block);
  // Every byte is written, whatever the fields held: records of one line are alike.
  QuestionFields fields[2];
  std::memset(static_cast<void*>(&fields[0]), 0x55, sizeof(QuestionFields));
  SetField(fields[1].question, "left from the line before");
  fields[1].deleted = kDeletedMark;
  for (QuestionFields& into : fields) {
    const std::uint32_t* quote = marks->Quotes();
    ParseMarkedLine(*marks, quote, 0, line.size(), into);
  }
  EXPECT_EQ(std::memcmp(&fields[0], &fields[1], sizeof(QuestionFields)), 0) << line.substr(0, 100);
  return fields[1];
}

// Every line is read exactly as the line reader reads it.
TEST(WholeLineParserTest, ReadsEveryLineAsTheLineReader) {
  const std::string full = LineOf({"C12", "4", "D", std::string(20, 'r'), std::string(90, 'q'),
                                   std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'c'),
                                   std::string(30, 'd')});
  const std::vector<std::string> lines = {
      "",
      "\"",
      "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"",
      "\"C1\",\"2\",\"B\",\"Gen 1:1\"",
      "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"no closing quote",
      "\"C7\",\"1\",\"A\",\"" + std::string(40, 'x') + "\",\"" + std::string(130, 'y') + "\",\"z\"",
      "\"C1\",\"" + std::string(600, 'q') + "\",\"" + std::string(60000, 'a') + "\",\"b\"",
      "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
      "x\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",
      "\"a\0b\",\"c\"" + std::string(1, '\0'),
      full,
      full.substr(0, full.size() - 7),
  };
  for (const std::string& line : lines) {
    QuestionFields expected;
    ParseQuestionLine(line, expected);
    const QuestionFields fields = ParseFirstLine(line);
    EXPECT_EQ(TextsOf(fields), TextsOf(expected)) << line.substr(0, 100);
    EXPECT_EQ(fields.deleted, kNotDeletedMark);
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
    EXPECT_EQ(TextsOf(ParseFirstLine(line)), TextsOf(expected)) << line;
  }
}

}  // namespace
