/*
 * Checks the print layout by letting PrintQuestion write to a device that records its calls and
 * comparing the recorded list with an expected one. Question builds a record with known answers
 * and a text whose digits show their position, and Page builds metrics from a width in characters.
 * The layout cases run through one parameterized test, which expects the same pieces in the same
 * order at the same coordinates. The number column and the refusal of an unknown style have tests
 * of their own.
 */
#include "printing/PrintLayout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/printing/RecordingPrintDevice.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

using Write = RecordingPrintDevice::Write;

// A question whose text is `length` characters, each telling its own position (1234567890...).
QuestionFields Question(std::size_t length) {
  std::string text;
  // The digits make a wrong cut visible: a piece that starts at offset 75 begins with the 76th
  // character, '6'.
  for (std::size_t i = 1; i <= length; ++i) text.push_back(static_cast<char>('0' + i % 10));
  QuestionFields question;
  SetField(question.question, text);
  SetField(question.answers[0], "Adam");
  SetField(question.answers[1], "Boaz");
  SetField(question.answers[2], "Caf\xE9");  // bytes are printed as stored
  // The literal is in two parts because a hex escape takes every hex digit after it, and the D and
  // a of Dan are hex digits.
  SetField(question.answers[3], "\x93" "Dan\x94");
  SetField(question.answer, "B");
  SetField(question.level, "3");
  SetField(question.reference, "Ruth 2:1");
  return question;
}

// Takes the text back out of the question field, so the expected pieces come from the same storage
// that PrintQuestion reads.
std::string Text(std::size_t length) { return std::string(FieldText(Question(length).question)); }

// H = 10 and W = 2, so the limit of a page `columns` characters wide is columns - 5.
PrintMetrics Page(int columns) { return {10, 2, static_cast<std::int16_t>(columns * 2), 3000}; }

TEST(PadNumberColumn, FillsFiveCharacters) {
  EXPECT_EQ(PadNumberColumn("7"), "7    ");
  EXPECT_EQ(PadNumberColumn("42"), "42   ");
  EXPECT_EQ(PadNumberColumn("123"), "123  ");
  EXPECT_EQ(PadNumberColumn("1234"), "1234 ");
  // A number that fills the column gets no space after it, and a longer one is neither cut nor
  // padded.
  EXPECT_EQ(PadNumberColumn("12345"), "12345");
  EXPECT_EQ(PadNumberColumn("123456"), "123456");
  // An empty number stays empty instead of becoming five spaces.
  EXPECT_EQ(PadNumberColumn(""), "");
}

struct LayoutCase {
  const char* name;
  PrintMetrics metrics;
  PrintStyle style;
  std::size_t length;
  std::int32_t number;
  std::int16_t line;
  std::vector<Write> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase; a failure then shows the case name instead of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class PrintQuestionLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PrintQuestionLayout, WritesEveryPieceInPlace) {
  const LayoutCase& c = GetParam();
  RecordingPrintDevice device(c.metrics);
  EXPECT_EQ(PrintQuestion(device, c.style, Question(c.length), c.line, c.number, nullptr),
            kQuestionPrinted);
  // Compares page, position, text and order, so an extra empty write fails the case too.
  EXPECT_EQ(device.Writes(), c.expected);
  EXPECT_EQ(device.PageCount(), 1);
}

// The values are those Question sets; the five leading spaces are as wide as the number column.
const std::string kKey = "     Correct = B   Level = 3   Reference = Ruth 2:1";

// The split depends on the width, the cut does not. On an 85 column page the limit is 170 - 5 × 2
// = 160, so 80 characters (160) fit and 81 (162) split. The first piece then takes 75 characters
// and the rest goes one line down at x = 5 W. With 40 characters on a narrow page the first piece
// holds them all, and the second is still written, empty. The case name becomes part of the test
// name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintQuestionLayout,
    testing::Values(
        LayoutCase{"ExactlyAtLimitNotSplit", Page(85), PrintStyle::QuestionOnly, 80, 7, 3,
                   {{0, 0, 30, "7    " + Text(80)}}},
        LayoutCase{"OneMoreSplits", Page(85), PrintStyle::QuestionOnly, 81, 7, 3,
                   {{0, 0, 30, "7    " + Text(75)}, {0, 10, 40, Text(81).substr(75)}}},
        LayoutCase{"NinetyCharactersSplit", Page(85), PrintStyle::QuestionOnly, 90, 12, 4,
                   {{0, 0, 40, "12   " + Text(75)}, {0, 10, 50, Text(90).substr(75, 15)}}},
        LayoutCase{"NarrowPageSplitsShortQuestion", Page(35), PrintStyle::QuestionOnly, 40, 1, 1,
                   {{0, 0, 10, "1    " + Text(40)}, {0, 10, 20, ""}}},
        LayoutCase{"FiveDigitNumberRunsIntoQuestion", Page(100), PrintStyle::QuestionOnly, 20,
                   12345, 1, {{0, 0, 10, "12345" + Text(20)}}},
        // pageWidth - 5 W is negative, a large value without sign: nothing splits.
        LayoutCase{"PageNarrowerThanFiveCharacters", Page(3), PrintStyle::QuestionOnly, 90, 1, 1,
                   {{0, 0, 10, "1    " + Text(90)}}},
        // 90 × 400 = 36000 is beyond 16 signed bits; compared without sign it is too wide.
        LayoutCase{"WideFontComparedWithoutSign", {10, 400, 32000, 3000},
                   PrintStyle::QuestionOnly, 90, 1, 1,
                   {{0, 0, 10, "1    " + Text(75)}, {0, 2000, 20, Text(90).substr(75)}}},
        LayoutCase{"KeyStyleBlock", Page(100), PrintStyle::QuestionAnswerKey, 20, 3, 2,
                   {{0, 0, 20, "3    " + Text(20)},
                    {0, 0, 30, "     A  Adam"},
                    {0, 80, 30, "C  Caf\xE9"},
                    {0, 0, 40, "     B  Boaz"},
                    {0, 80, 40, "D  \x93" "Dan\x94"},
                    {0, 0, 50, kKey}}},
        LayoutCase{"KeyStyleSplitBlock", Page(85), PrintStyle::QuestionAnswerKey, 90, 3, 2,
                   {{0, 0, 20, "3    " + Text(75)},
                    {0, 10, 30, Text(90).substr(75)},
                    {0, 0, 40, "     A  Adam"},
                    {0, 80, 40, "C  Caf\xE9"},
                    {0, 0, 50, "     B  Boaz"},
                    {0, 80, 50, "D  \x93" "Dan\x94"},
                    {0, 0, 60, kKey}}},
        LayoutCase{"TestFormatSplitHasNoKey", Page(85), PrintStyle::TestFormat, 81, 9, 1,
                   {{0, 0, 10, "9    " + Text(75)},
                    {0, 10, 20, Text(81).substr(75)},
                    {0, 0, 30, "     A  Adam"},
                    {0, 80, 30, "C  Caf\xE9"},
                    {0, 0, 40, "     B  Boaz"},
                    {0, 80, 40, "D  \x93" "Dan\x94"}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(PrintQuestion, RefusesUnknownStyleWithMessage) {
  // No window is created: the address only serves to be recognized in the recorded message box.
  static char ownerStandIn;
  TWindow* const owner = reinterpret_cast<TWindow*>(&ownerStandIn);
  for (const auto value : {0, 4, -1}) {
    // A recorder for each value, so the count of one box below belongs to this value alone.
    MessageBoxRecorder boxes;
    RecordingPrintDevice device(Page(100));
    EXPECT_EQ(PrintQuestion(device, static_cast<PrintStyle>(value), Question(20), 1, 1, owner),
              kPrintStyleRefused);
    // The style is refused before anything is written, so no half-printed question is left on the
    // page.
    EXPECT_TRUE(device.Writes().empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Unknown PrintStyle\nCan not format print");
    EXPECT_EQ(boxes.Boxes()[0].title, "TQVREApp response");
    EXPECT_EQ(boxes.Boxes()[0].style, 32u);
    EXPECT_EQ(boxes.Boxes()[0].owner, owner);
  }
}

}  // namespace
