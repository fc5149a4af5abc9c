#include "questions/WholeLineParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/QuestionLineReader.h"
#include "tests/questions/QuestionTestFields.h"

namespace {

// Every line the one-pass parser takes is read exactly as the line reader reads it.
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
      "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
      "x\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",
      "\"a\0b\",\"c\"" + std::string(1, '\0'),
      full,
      full + "\r",
      full.substr(0, full.size() - 7),
  };
  for (const std::string& line : lines) {
    QuestionFields expected;
    ParseQuestionLine(line.substr(0, line.size() - (!line.empty() && line.back() == '\r')), expected);
    QuestionFields fields;
    SetField(fields.question, "left from the line before");
    fields.deleted = kDeletedMark;
    ASSERT_TRUE(ParseWholeLine(line, fields)) << line;
    EXPECT_EQ(TextsOf(fields), TextsOf(expected)) << line;
    EXPECT_EQ(fields.deleted, kNotDeletedMark);
  }
}

// Lines of every length up to three words of marks, cut from a line of short fields, so that
// each length ends on a different byte of a block and of a word.
TEST(WholeLineParserTest, ReadsLinesOfEveryLengthAsTheLineReader) {
  std::string pattern = LineOf({"C7", "1", "A", "Gen 1:1", "Who?", "a", "bb", "ccc", "dddd"});
  while (pattern.size() < 200) pattern += pattern;
  for (std::size_t length = 0; length <= 200; ++length) {
    const std::string line = pattern.substr(0, length);
    QuestionFields expected;
    ParseQuestionLine(line, expected);
    QuestionFields fields;
    ASSERT_TRUE(ParseWholeLine(line, fields)) << line;
    EXPECT_EQ(TextsOf(fields), TextsOf(expected)) << line;
  }
}

TEST(WholeLineParserTest, LeavesCarriageReturnsAndOverlongLinesToTheReader) {
  for (const std::string& line : {std::string("\"C1\",\"2\r\",\"B\""), std::string("\"C1\"\r\r"),
                                  "\"C1\",\"" + std::string(600, 'q') + "\""}) {
    QuestionFields fields;
    SetField(fields.book, "C9");
    EXPECT_FALSE(ParseWholeLine(line, fields));
    EXPECT_EQ(FieldText(fields.book), "C9");
  }
}

}  // namespace
