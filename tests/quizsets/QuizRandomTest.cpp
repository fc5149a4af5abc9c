#include "quizsets/QuizRandom.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Outputs worked out apart from this code, so a change of generator or reduction shows.
TEST(QuizRandom, GivesTheSameNumbersForASeedEverywhere) {
  QuizRandom zero(0);
  EXPECT_EQ(zero.Next(), 0x99ec5f36cb75f2b4ULL);
  EXPECT_EQ(zero.Next(), 0xbf6e1f784956452aULL);
  EXPECT_EQ(zero.Next(), 0x1a5f849d4933e6e0ULL);

  struct Case {
    std::uint64_t seed;
    std::uint32_t bound;
    std::vector<std::uint32_t> expected;
  };
  const Case cases[] = {
      {12345, 10, {7, 1, 9, 0, 5, 0, 1, 2, 3, 9, 7, 5}},
      {12345, 3000000000u, {390136603, 2890003478u, 1665548565, 887413464}},
      {~0ULL, 7, {3, 5, 3, 5, 3, 5, 2, 5}},
  };
  for (const Case& c : cases) {
    QuizRandom random(c.seed);
    std::vector<std::uint32_t> got;
    for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(random.Below(c.bound));
    EXPECT_EQ(got, c.expected) << "seed " << c.seed << ", bound " << c.bound;
  }
}

TEST(QuizRandom, BelowStaysInRangeAndReachesEveryValue) {
  QuizRandom random(7);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    const std::uint32_t value = random.Below(6);
    ASSERT_LT(value, 6u);
    ++seen[value];
  }
  for (const int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(random.Below(1), 0u);
}

TEST(QuizRandom, ChosenSeedsAreShortEnoughToType) {
  for (int i = 0; i < 20; ++i) {
    const std::uint64_t seed = ChooseQuizSeed();
    EXPECT_GE(seed, 1u);
    EXPECT_LT(seed, 1000000u);
  }
}

}  // namespace
