#include "reference/CheckReference.h"

#include <gtest/gtest.h>

#include "reference/ReferenceTable.h"
#include "tests/reference/BuiltReferenceTable.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kGen = 1;
constexpr int kPs = 19;
constexpr int kObad = 31;
constexpr int kRev = 66;

struct Case {
  const char* text;
  int book;
  ReferenceCheck expected;
};

// Short names keep the rows of the case table readable.
constexpr auto V = ReferenceCheck::Valid;
constexpr auto C = ReferenceCheck::ChapterInvalid;
constexpr auto VI = ReferenceCheck::VerseInvalid;

// Gen has 50 chapters; chapter 3 has 24 verses and chapter 50 has 26.
const Case kCases[] = {
    {"5", kGen, V},         {"50", kGen, V},        {"51", kGen, C},
    {"50:26", kGen, V},     {"50:27", kGen, VI},    {"51:1", kGen, C},
    {"51:abc", kGen, C},    {"3:24", kGen, V},      {"3:25", kGen, VI},
    {"3:999", kGen, VI},    {"3:998", kGen, VI},    {"3:1000", kGen, V},
    {"3:", kGen, V},        {"3:0", kGen, V},       {"3:-5", kGen, V},
    {":5", kGen, VI},       {":", kGen, V},         {"0", kGen, V},
    {"", kGen, V},          {"3:16-18", kGen, V},   {"3:25-26", kGen, VI},
    {"3:24-30", kGen, V},   {" 3: 24", kGen, V},    {"+3:+25", kGen, VI},
    {"3a:99", kGen, VI},    {"3:5:99", kGen, V},
    // Only the space is skipped before a number: a tab ends it at once.
    {"\t99", kGen, V},      {"1:\t99", kGen, V},    {" 99", kGen, C},
    // Chapter parts longer than three characters.
    {"0050:26", kGen, V},   {"0051:1", kGen, C},    {"1000:1", kGen, C},
    {"99999999999", kGen, C},
    // Negative chapters are no chapters.
    {"-1", kGen, C},        {"-1:5", kGen, C},      {"-99:1", kGen, C},
    {"119:176", kPs, V},    {"119:177", kPs, VI},   {"150", kPs, V},
    {"151", kPs, C},        {"1:21", kObad, V},     {"1:22", kObad, VI},
    {"2", kObad, C},        {"22:21", kRev, V},     {"22:22", kRev, VI},
    {"23", kRev, C},
    // Books without counts are not looked up.
    {"999:999", 67, V},     {"999:999", 68, V},     {"999:999", 0, V},
};

class CheckReferenceTest : public testing::Test {
 protected:
  // Each test begins before any load, whatever the tests before it loaded.
  void SetUp() override { ReferenceTable.fill(0); }

  TempDir dir;
};

TEST_F(CheckReferenceTest, ChecksChapterAndVerseAgainstTheBuiltTable) {
  ASSERT_TRUE(LoadBuiltReferenceTable());
  // A chapter beyond the count decides the result whatever follows it, as in 51:abc. Of a range
  // only the first verse counts: 3:24-30 passes because 24 is the last verse of the chapter, while
  // 3:25-26 fails.
  for (const Case& c : kCases) {
    EXPECT_EQ(CheckReference(c.text, c.book), c.expected) << c.text << " book " << c.book;
  }
}

// The table is global, so this needs a process in which no test has loaded it yet. With every
// count 0, chapter 1 is too high, while chapter 0 is not.
TEST_F(CheckReferenceTest, BeforeALoadEveryChapterFromOneIsInvalid) {
  EXPECT_EQ(CheckReference("1", kGen), C);
  EXPECT_EQ(CheckReference("1:1", kRev), C);
  EXPECT_EQ(CheckReference("0", kGen), V);
}

TEST_F(CheckReferenceTest, ADamagedChapterCountNeverLeadsOutsideTheRow) {
  ASSERT_TRUE(LoadBuiltReferenceTable());
  // A row has room for chapters 1 to 150, so the check must stop at 150 even when the stored count
  // allows more.
  ReferenceTable[kRev] = 30000;
  EXPECT_EQ(CheckReference("150", kRev), V);
  EXPECT_EQ(CheckReference("151:1", kRev), C);
  EXPECT_EQ(CheckReference("29999:1", kRev), C);
}

}  // namespace
