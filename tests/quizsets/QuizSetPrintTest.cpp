#include "quizsets/QuizSetPrint.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "questions/QuestionList.h"
#include "tests/printing/RecordingPrintDevice.h"
#include "tests/quizsets/QuizTestBank.h"

namespace {

// H = 50, W = 10, 80 characters wide.
PrintMetrics Page(int height) { return {50, 10, 800, static_cast<std::int16_t>(height)}; }

const QuizSetHeading kHeading{"Bank.qus", "Gen 1 - Ex 40", 12345};

// The rows written as "page row: text", each piece at its column as on a page of a fixed
// width font; without the answer rows, whose layout is the print layout's own.
std::vector<std::string> Rows(const RecordingPrintDevice& job) {
  const PrintMetrics& metrics = job.Metrics();
  std::map<std::pair<int, int>, std::string> rows;
  for (const RecordingPrintDevice::Write& write : job.Writes()) {
    std::string& row = rows[{write.page, write.y / metrics.lineHeight}];
    const auto column = static_cast<std::size_t>(write.x / metrics.averageCharWidth);
    if (row.size() < column) row.resize(column, ' ');
    row.replace(column, write.text.size(), write.text);
  }
  std::vector<std::string> lines;
  for (const auto& [at, row] : rows) {
    if (row.starts_with("     ")) continue;
    lines.push_back(std::to_string(at.first) + " " + std::to_string(at.second) + ": " + row);
  }
  return lines;
}

TEST(QuizSetPrint, EachSetOnItsOwnPageWithAlternatesNumberedOnAndItsKey) {
  QuestionList bank;
  AddQuizQuestion(bank, 1, '2', "1:1");
  AddQuizQuestion(bank, 1, '4', "1:2");
  AddQuizQuestion(bank, 1, '5', "1:3");
  AddQuizQuestion(bank, 2, '1', "3:2");
  RecordingPrintDevice job(Page(3000));

  PrintQuizSets(job, bank, {{{0, 1}, {2}}, {{3}, {}}}, kHeading);

  EXPECT_EQ(Rows(job), (std::vector<std::string>{
                                "0 4: Bank.qus   Set 1 of 2   Gen 1 - Ex 40   Seed 12345",
                                "0 6: 1    Question 0",
                                "0 11: 2    Question 1",
                                "0 16: Alternates",
                                "0 17: 3    Question 2",
                                "0 22: Key",
                                "0 23: 1    B   Double       Gen 1:1",
                                "0 24: 2    B   Home Run     Gen 1:2",
                                "0 25: 3    B   5            Gen 1:3",
                                "1 1: Bank.qus   Set 2 of 2   Gen 1 - Ex 40   Seed 12345",
                                "1 3: 1    Question 3",
                                "1 8: Key",
                                "1 9: 1    B   Single       Ex 3:2",
                            }));
  EXPECT_EQ(job.PageCount(), 2);
  EXPECT_FALSE(job.Ended());
}

// The first page holds rows 4 to 11, every later page rows 1 to 12.
TEST(QuizSetPrint, QuestionsAndKeyLinesThatDoNotFitGoToANewPage) {
  QuestionList bank;
  for (int verse = 1; verse <= 3; ++verse) {
    AddQuizQuestion(bank, 1, '1', "1:" + std::to_string(verse));
  }
  RecordingPrintDevice job(Page(1000));

  PrintQuizSets(job, bank, {{{0, 1, 2}, {}}}, kHeading);

  EXPECT_EQ(Rows(job), (std::vector<std::string>{
                                "0 4: Bank.qus   Set 1 of 1   Gen 1 - Ex 40   Seed 12345",
                                "0 6: 1    Question 0",
                                "1 1: 2    Question 1",
                                "1 6: 3    Question 2",
                                "1 11: Key",
                                "1 12: 1    B   Single       Gen 1:1",
                                "2 1: 2    B   Single       Gen 1:2",
                                "2 2: 3    B   Single       Gen 1:3",
                            }));
}

}  // namespace
