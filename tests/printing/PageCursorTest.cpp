#include "printing/PageCursor.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/printing/RecordingPrintDevice.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

QuestionFields Question(std::size_t length) {
  QuestionFields question;
  SetField(question.question, std::string(length, 'q'));
  return question;
}

// Page and row at which one question begins.
struct Start {
  int page;
  int line;
  bool operator==(const Start&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Start& start) {
  return out << "page " << start.page << " row " << start.line;
}

// `count` questions on one page, `step` rows apart from row `first`.
std::vector<Start> Rows(int page, int first, int step, int count) {
  std::vector<Start> rows;
  for (int i = 0; i < count; ++i) rows.push_back({page, first + i * step});
  return rows;
}

std::vector<Start> operator+(std::vector<Start> a, const std::vector<Start>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// H = 50, W = 10 and the page 80 characters wide: a question of more than 75 characters splits.
PrintMetrics Page(int height) { return {50, 10, 800, static_cast<std::int16_t>(height)}; }

struct PaginationCase {
  const char* name;
  PrintMetrics metrics;
  PrintStyle style;
  std::vector<std::size_t> lengths;
  std::vector<Start> expected;
};

std::vector<std::size_t> Lengths(std::size_t count, std::size_t length) {
  return std::vector<std::size_t>(count, length);
}

void PrintTo(const PaginationCase& c, std::ostream* out) { *out << c.name; }

class Pagination : public testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, StartsEachQuestionWhereItFits) {
  const PaginationCase& c = GetParam();
  RecordingPrintDevice device(c.metrics);
  PageCursor cursor = BeginPageCursor(device.Metrics());
  std::vector<Start> starts;
  std::int32_t number = 1;
  for (const std::size_t length : c.lengths) {
    const std::size_t before = device.Writes().size();
    PlaceQuestion(cursor, device, c.style, Question(length), number, nullptr);
    ASSERT_GT(device.Writes().size(), before);
    const RecordingPrintDevice::Write& first = device.Writes()[before];
    EXPECT_EQ(first.y % c.metrics.lineHeight, 0);
    EXPECT_EQ(first.text.substr(0, std::to_string(number).size()), std::to_string(number));
    starts.push_back({first.page, first.y / c.metrics.lineHeight});
    ++number;
  }
  EXPECT_EQ(starts, c.expected);
  EXPECT_EQ(device.PageCount(), c.expected.back().page + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pagination,
    testing::Values(
        // 48 questions on the first page (rows 4 to 51), 52 on every later one.
        PaginationCase{"QuestionOnlyWorkedExample", Page(3000), PrintStyle::QuestionOnly,
                       Lengths(102, 20),
                       Rows(0, 4, 1, 48) + Rows(1, 1, 1, 52) + Rows(2, 1, 1, 2)},
        // 8 on every page: rows 4 to 46 first, then 1, 7, ..., 43.
        PaginationCase{"KeyStyleWorkedExample", Page(3000), PrintStyle::QuestionAnswerKey,
                       Lengths(17, 20), Rows(0, 4, 6, 8) + Rows(1, 1, 6, 8) + Rows(2, 1, 6, 1)},
        PaginationCase{"TestFormat", Page(3000), PrintStyle::TestFormat, Lengths(20, 20),
                       Rows(0, 4, 5, 9) + Rows(1, 1, 5, 10) + Rows(2, 1, 5, 1)},
        // A split question takes its continuation row; the next begins right below it.
        PaginationCase{"QuestionOnlyAfterSplit", Page(3000), PrintStyle::QuestionOnly,
                       {90, 20, 76, 20}, {{0, 4}, {0, 6}, {0, 7}, {0, 9}}},
        // The block stays six rows, yet every split question costs a row of the page.
        PaginationCase{"KeyStyleAfterSplit", Page(3000), PrintStyle::QuestionAnswerKey,
                       Lengths(15, 90), Rows(0, 4, 6, 7) + Rows(1, 1, 6, 7) + Rows(2, 1, 6, 1)},
        PaginationCase{"TestFormatAfterSplit", Page(3000), PrintStyle::TestFormat,
                       {20, 90, 20}, {{0, 4}, {0, 9}, {0, 14}}},
        // 100 average characters do not fit on a page 35 wide: short questions split too.
        PaginationCase{"NarrowPageShortQuestionsSplit", {50, 10, 350, 3000},
                       PrintStyle::QuestionOnly, Lengths(26, 40),
                       Rows(0, 4, 2, 24) + Rows(1, 1, 2, 2)},
        // 11 rows high: the first page has less than no room and stays empty.
        PaginationCase{"FirstQuestionDoesNotFitFirstPage", Page(550), PrintStyle::QuestionOnly,
                       Lengths(5, 20), Rows(1, 1, 1, 3) + Rows(2, 1, 1, 2)},
        // The room of a page is smaller than one question: each goes on a page of its own.
        PaginationCase{"EveryQuestionOnItsOwnPage", Page(600), PrintStyle::QuestionAnswerKey,
                       Lengths(3, 20), {{1, 1}, {2, 1}, {3, 1}}}),
    [](const testing::TestParamInfo<PaginationCase>& info) { return std::string(info.param.name); });

TEST(BeginPageCursor, LeavesTopAndFootRows) {
  const PageCursor cursor = BeginPageCursor(Page(3000));
  EXPECT_EQ(cursor.line, 4);
  EXPECT_EQ(cursor.budget, 2600);
  EXPECT_EQ(cursor.remaining, 2400);
}

TEST(PlaceQuestion, UnknownStyleLeavesCursorAndPageAlone) {
  MessageBoxRecorder boxes;
  RecordingPrintDevice device(Page(550));
  PageCursor cursor = BeginPageCursor(device.Metrics());
  const PageCursor before = cursor;
  PlaceQuestion(cursor, device, static_cast<PrintStyle>(7), Question(20), 1, nullptr);
  PlaceQuestion(cursor, device, static_cast<PrintStyle>(7), Question(90), 2, nullptr);
  EXPECT_EQ(cursor.line, before.line);
  EXPECT_EQ(cursor.remaining, before.remaining);
  EXPECT_TRUE(device.Writes().empty());
  EXPECT_EQ(device.PageCount(), 1);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[1].text, "Unknown PrintStyle\nCan not format print");
}

}  // namespace
