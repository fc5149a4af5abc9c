/*
 * Checks the text line composed from a question's fields, first against literal lines and then by
 * parsing a line of full-width fields back into the same question. The mark for deleted questions
 * is not part of the line.
 */
#include "questions/QuestionLineWriter.h"

#include <string>

#include <gtest/gtest.h>

#include "questions/QuestionLineReader.h"
#include "tests/questions/QuestionTestFields.h"

namespace {

TEST(QuestionLineWriter, ComposesEveryFieldBetweenQuotes) {
  struct Case {
    FieldTexts texts;
    std::string line;
  };
  const Case cases[] = {
      {{"C1", "2", "B", "Gen 1:1", "Who was made first?", "Eve", "Adam", "Cain", "Abel"},
       "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who was made first?\","
       "\"Eve\",\"Adam\",\"Cain\",\"Abel\"\n"},
      {{}, "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"},
      // Stored as is: blanks and 8-bit bytes are neither trimmed nor converted.
      {{"C66", "0", "X", "Rev  22:21 ", " a ", "\xe9", "", "", "\xff"},
       "\"C66\",\"0\",\"X\",\"Rev  22:21 \",\" a \",\"\xe9\",\"\",\"\",\"\xff\"\n"},
  };
  // Starts with text in it, and is reused for each case, to show that composing replaces the
  // contents instead of adding to them.
  std::string line = "left over";
  for (const Case& c : cases) {
    ComposeQuestionLine(FieldsOf(c.texts), line);
    EXPECT_EQ(line, c.line);
  }
}

TEST(QuestionLineWriter, FullWidthQuestionReadsBackTheSame) {
  // The texts hold 3 + 1 + 1 + 12 + 90 + 4 * 30 = 227 characters; 18 quotes, 8 commas and the line
  // feed make 254.
  const FieldTexts texts = {"C68", "4", "D", "Othr 1234567",
                            std::string(90, 'Q'), std::string(30, 'A'), std::string(30, 'B'),
                            std::string(30, 'C'), std::string(30, 'D')};
  std::string line;
  ComposeQuestionLine(FieldsOf(texts, kDeletedMark), line);
  EXPECT_EQ(line.size(), 254u);  // the longest line the editor writes, line feed included
  QuestionFields readBack;
  ParseQuestionLine(line, readBack);
  EXPECT_EQ(TextsOf(readBack), texts);
  EXPECT_EQ(readBack.deleted, kNotDeletedMark);
}

}  // namespace
