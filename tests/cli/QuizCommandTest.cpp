#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/cli/QvrRun.h"
#include "tests/printing/PdfText.h"
#include "tests/support/TempDir.h"

namespace {

struct BankLine {
  const char* book;
  const char* level;
  const char* answer;
  const char* reference;
};

// Every level three times; the last question shares its verse with the first.
constexpr std::array<BankLine, 12> kBank = {{
    {"C1", "1", "A", "Gen 1:1"}, {"C1", "2", "B", "Gen 1:2"}, {"C1", "3", "C", "Gen 1:3"},
    {"C1", "4", "D", "Gen 1:4"}, {"C1", "1", "A", "Gen 1:5"}, {"C1", "2", "B", "Gen 1:6"},
    {"C2", "3", "C", "Ex 3:1"},  {"C2", "4", "D", "Ex 3:2"},  {"C2", "1", "A", "Ex 3:3"},
    {"C2", "2", "B", "Ex 3:4"},  {"C2", "3", "C", "Ex 3:5"},  {"C1", "4", "D", "Gen 1:1"},
}};

constexpr std::array<const char*, 4> kLevelNames = {"Single", "Double", "Triple", "Home Run"};

// The file line of a bank question, counted from 1.
std::string FileLine(std::size_t line) {
  const BankLine& q = kBank[line - 1];
  return std::string("\"") + q.book + "\",\"" + q.level + "\",\"" + q.answer + "\",\"" +
         q.reference + "\",\"Question " + std::to_string(line) + "\",\"a\",\"b\",\"c\",\"d\"\r\n";
}

class QuizCommand : public testing::Test {
 protected:
  QuizCommand() {
    std::string bank;
    for (std::size_t line = 1; line <= kBank.size(); ++line) bank += FileLine(line);
    dir.Write("bank.qus", bank);
  }

  // The sets that qvr quiz --json draws with the options.
  static nlohmann::json DrawJson(const std::string& options) {
    const QvrRun run = RunQvr("quiz bank.qus --json " + options);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }

  TempDir dir;
};

TEST_F(QuizCommand, JsonSetsKeepTheRulesAndComeOutTheSameForTheSeed) {
  const std::string options = "--sets 2 --size 4 --alternates 1 --levels 1,1,1,1 --seed 42";
  const QvrRun first = RunQvr("quiz bank.qus --json " + options);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out.back(), '\n');
  EXPECT_EQ(RunQvr("quiz bank.qus --json " + options).out, first.out);

  const nlohmann::json draw = nlohmann::json::parse(first.out);
  EXPECT_EQ(draw["seed"], 42);
  ASSERT_EQ(draw["sets"].size(), 2u);
  std::set<std::size_t> drawn;
  for (const nlohmann::json& set : draw["sets"]) {
    ASSERT_EQ(set["questions"].size(), 4u);
    ASSERT_EQ(set["alternates"].size(), 1u);
    std::multiset<std::string> levels;
    for (const std::size_t line : set["questions"]) levels.insert(kBank.at(line - 1).level);
    EXPECT_EQ(levels, (std::multiset<std::string>{"1", "2", "3", "4"}));
    std::set<std::string> verses;
    for (const auto* part : {&set["questions"], &set["alternates"]}) {
      for (const std::size_t line : *part) {
        EXPECT_TRUE(verses.insert(kBank.at(line - 1).reference).second) << line;
        EXPECT_TRUE(drawn.insert(line).second) << "line " << line << " in two sets";
      }
    }
  }
}

TEST_F(QuizCommand, AChosenSeedIsInTheJsonOrOnALineAndDrawsTheSameAgain) {
  const nlohmann::json chosen = DrawJson("--sets 2 --size 3");
  const auto seed = chosen["seed"].get<std::uint64_t>();
  EXPECT_EQ(DrawJson("--sets 2 --size 3 --seed " + std::to_string(seed)), chosen);

  const QvrRun qus = RunQvr("quiz bank.qus --sets 2 --size 3 --qus set");
  ASSERT_EQ(qus.status, 0) << qus.err;
  ASSERT_EQ(qus.out.rfind("seed ", 0), 0u) << qus.out;
  EXPECT_EQ(qus.out.back(), '\n');
  EXPECT_EQ(RunQvr("quiz bank.qus --sets 2 --size 3 --seed 5 --qus set").out, "");
}

TEST_F(QuizCommand, SetFilesHoldTheDrawnQuestionsThenTheAlternates) {
  const std::string options = "--sets 2 --size 3 --alternates 2 --seed 9";
  const nlohmann::json draw = DrawJson(options);
  const QvrRun run = RunQvr("quiz bank.qus --qus out/Bank " + options);
  ASSERT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "qvr: out/Bank-set01.qus: No such file or directory\n");

  std::filesystem::create_directory(dir.Path() / "out");
  ASSERT_EQ(RunQvr("quiz bank.qus --qus out/Bank " + options).status, 0);
  for (std::size_t n = 0; n < 2; ++n) {
    std::string expected;
    for (const char* part : {"questions", "alternates"}) {
      for (const std::size_t line : draw["sets"][n][part]) expected += FileLine(line);
    }
    EXPECT_EQ(dir.Read("out/Bank-set0" + std::to_string(n + 1) + ".qus"), expected) << n;
  }
}

TEST_F(QuizCommand, AShortfallDrawsNothingAndSaysWhatRanShort) {
  const QvrRun run = RunQvr("quiz bank.qus --sets 3 --size 5 --seed 1 --qus set");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "qvr: The material holds 12 questions; 3 sets of 5 need 15.\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "set-set01.qus"));
}

TEST_F(QuizCommand, BadUsageIsOneLineAndStatus2) {
  for (const char* options : {
           "--sets 1 --size 4",                                   // no output
           "--sets 1 --size 4 --json --pdf x.pdf",                // two outputs
           "--sets 1 --size 4 --levels 1,1,1 --json",             // three counts
           "--sets 1 --size 4 --levels 1,1,1,0 --json",           // not adding up to the size
           "--sets 0 --size 4 --json",                            // a limit of the draw
           "--sets 1 --size 101 --json",
           "--sets 1 --size 4 --alternates 51 --json",
           "--sets 1 --size 4 --from \"Xyz 1\" --json",           // no book
           "--sets 1 --size 4 --from Matt --to Gen --json",       // ending before it begins
           "--sets 1 --size 4 --seed -1 --json",
           "--sets 1 --size 4 --seed 18446744073709551616 --json",
       }) {
    const QvrRun run = RunQvr(std::string("quiz bank.qus ") + options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_EQ(run.out, "") << options;
    EXPECT_EQ(run.err.rfind("qvr: ", 0), 0u) << options << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << options << ": " << run.err;
  }
  const QvrRun missing = RunQvr("quiz missing.qus --sets 1 --size 1 --json");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "qvr: missing.qus: No such file or directory\n");
}

TEST_F(QuizCommand, PrintsEachSetWithItsHeadingAndKeyIntoAPdf) {
  const std::string options = "--sets 2 --size 2 --alternates 1 --from \"Gen 1\" --to Ex --seed 3";
  const nlohmann::json draw = DrawJson(options);
  const QvrRun run = RunQvr("quiz bank.qus --pdf out.pdf " + options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");

  const auto pages = PdfPages(dir.Path() / "out.pdf");
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    const std::string page = Squeeze((*pages)[n]);
    const std::string heading =
        "bank.qus Set " + std::to_string(n + 1) + " of 2 Gen 1 - Ex Seed 3 ";
    EXPECT_EQ(page.rfind(heading, 0), 0u) << page;
    std::string key = "Key";
    std::size_t number = 0;
    for (const char* part : {"questions", "alternates"}) {
      for (const std::size_t line : draw["sets"][n][part]) {
        const BankLine& q = kBank.at(line - 1);
        key += " " + std::to_string(++number) + " " + q.answer + " " +
               kLevelNames.at(static_cast<std::size_t>(q.level[0] - '1')) + " " + q.reference;
      }
    }
    EXPECT_NE(page.find("Alternates 3 Question"), std::string::npos) << page;
    EXPECT_NE(page.find(key), std::string::npos) << page;
  }
}

}  // namespace
