/*
 * Checks how one text line becomes the nine fields of a question. A single table of lines and
 * expected fields drives two tests: one parses the line in a single call, the other feeds it to a
 * QuestionLineReader in small pieces and then calls Finish. Both must give the same fields,
 * however damaged or long the line is. A last test reuses one reader for two lines, with Start
 * between them.
 */
#include "questions/QuestionLineReader.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/questions/QuestionTestFields.h"

namespace {

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
struct LineCase {
  const char* name;
  std::string line;
  FieldTexts expected;
};

// Far longer than the widest field, which keeps 90 characters.
const std::string kLongText(5000, 'x');

// Expected texts that are not listed are empty, so a line that ends early must leave its remaining
// fields empty.
std::vector<LineCase> LineCases() {
  const FieldTexts example = {"C1",   "2",   "B",    "Gen 1:1", "Who was made first?",
                              "Eve",  "Adam", "Cain", "Abel"};
  // A field runs to the next quote, and the two characters after that quote are skipped unseen. In
  // CommaMissing, the quote after C1 is followed by a quote and the 2, which are skipped; the next
  // field then starts on a quote and is empty, and B comes third. In NoQuotesAtAll the C is
  // skipped and the book keeps three characters, "1,2"; the rest is dropped for want of a quote.
  return {
      {"Example", LineOf(example) + "\n", example},
      {"ExampleWithoutLineEnd", LineOf(example), example},
      {"OneDigitBook", LineOf({"C7", "1", "A", "Judg 6:11", "Q", "a", "b", "c", "d"}),
       {"C7", "1", "A", "Judg 6:11", "Q", "a", "b", "c", "d"}},
      {"TwoDigitBook", LineOf({"C12", "4", "D", "2 Ki 2:11", "Q", "a", "b", "c", "d"}),
       {"C12", "4", "D", "2 Ki 2:11", "Q", "a", "b", "c", "d"}},
      {"EmptyLine", "\n", {}},
      {"NothingAtAll", "", {}},
      {"EndsAfterReference", "\"C1\",\"2\",\"B\",\"Gen 1:1\"\n", {"C1", "2", "B", "Gen 1:1"}},
      {"EndsInsideQuestion", "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who wa",
       {"C1", "2", "B", "Gen 1:1", "Who wa"}},
      {"EndsInsideSeparator", "\"C1\",", {"C1"}},
      {"EmptyFields", LineOf({"C1", "", "", "", "", "", "", "", "D"}),
       {"C1", "", "", "", "", "", "", "", "D"}},
      // Each field keeps width - 1 characters; the rest up to its quote is dropped.
      {"FieldsLongerThanWidths",
       LineOf({"C1234", "12", "AB", std::string(25, 'r'), kLongText, kLongText, "b", "c",
               kLongText}),
       {"C12", "1", "A", std::string(20, 'r'), std::string(90, 'x'), std::string(30, 'x'), "b",
        "c", std::string(30, 'x')}},
      // The longest line another program can write: a reference of 20 characters.
      {"FullReference",
       LineOf({"C68", "3", "C", "Othr 12345678901234", std::string(90, 'q'), std::string(30, 'a'),
               std::string(30, 'b'), std::string(30, 'c'), std::string(30, 'd')}),
       {"C68", "3", "C", "Othr 12345678901234", std::string(90, 'q'), std::string(30, 'a'),
        std::string(30, 'b'), std::string(30, 'c'), std::string(30, 'd')}},
      // The first character is skipped whatever it is, and fields are found by position.
      {"NoOpeningQuote", "C1\",\"2", {"1", "2"}},
      {"NoQuotesAtAll", "C1,2,B,Gen 1:1", {"1,2"}},
      {"CommaMissing", "\"C1\"\"2\",\"B\"", {"C1", "", "B"}},
      {"TextAfterLastField", LineOf({"C1", "1", "A", "R", "Q", "a", "b", "c", "d"}) + ",\"more\"",
       {"C1", "1", "A", "R", "Q", "a", "b", "c", "d"}},
      {"EightBitBytesKept",
       LineOf({"C5", "1", "A", "Deut 6:4", "\x93Hear\x94 \xe9\xff", "\x80", "b", "c", "d"}),
       {"C5", "1", "A", "Deut 6:4", "\x93Hear\x94 \xe9\xff", "\x80", "b", "c", "d"}},
  };
}

// GoogleTest finds this by argument lookup and shows the case's name in messages instead of the
// bytes of the struct.
void PrintTo(const LineCase& lineCase, std::ostream* out) { *out << lineCase.name; }

class LineReaderTable : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTable, ReadsFieldsByPosition) {
  const LineCase& lineCase = GetParam();
  QuestionFields fields;
  // Set to the opposite mark first, so the last check proves that parsing resets it.
  fields.deleted = kDeletedMark;
  ParseQuestionLine(lineCase.line, fields);
  EXPECT_EQ(TextsOf(fields), lineCase.expected);
  EXPECT_EQ(fields.deleted, kNotDeletedMark);
}

// The loader feeds lines in pieces as they arrive; any split gives the same question.
TEST_P(LineReaderTable, PiecesReadLikeTheWholeLine) {
  const LineCase& lineCase = GetParam();
  // Feed gets the text without its line end. When there is none, find gives npos and substr takes
  // the whole line.
  std::string line = lineCase.line.substr(0, lineCase.line.find('\n'));
  // The separator has three characters, so sizes 1 and 2 are sure to split it between two pieces.
  for (std::size_t pieceSize : {1u, 2u, 3u, 7u}) {
    QuestionFields fields;
    QuestionLineReader reader(fields);
    // An empty line feeds nothing at all; Finish alone must then give nine empty fields.
    for (std::size_t at = 0; at < line.size(); at += pieceSize) {
      reader.Feed(std::string_view(line).substr(at, pieceSize));
    }
    reader.Finish();
    EXPECT_EQ(TextsOf(fields), lineCase.expected) << "pieces of " << pieceSize;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineReaderTable, testing::ValuesIn(LineCases()),
                         [](const testing::TestParamInfo<LineCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(QuestionLineReader, StartEmptiesWhatTheLastLineLeft) {
  QuestionFields fields;
  QuestionLineReader reader(fields);
  reader.Feed(LineOf({"C12", "4", "D", "2 Ki 2:11", "Long question", "a", "b", "c", "d"}));
  reader.Finish();
  reader.Start();
  // Shorter than the line before and cut inside the level, so any text left over from the first
  // line would show in the later fields.
  reader.Feed("\"C1\",\"2");
  reader.Finish();
  EXPECT_EQ(TextsOf(fields), (FieldTexts{"C1", "2"}));
}

}  // namespace
