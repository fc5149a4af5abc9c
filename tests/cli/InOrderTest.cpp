#include "cli/InOrder.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Made on several threads, at uneven speeds, and taken in order with no more than ahead
// made ahead of the one taken.
TEST(MakeInOrder, TakesEveryResultInOrderWithFewMadeAhead) {
  constexpr std::size_t kCount = 500;
  constexpr std::size_t kAhead = 6;
  std::atomic<std::size_t> taken{0};
  std::atomic<std::size_t> furthestAhead{0};
  std::vector<std::size_t> order;
  MakeInOrder<std::size_t>(
      kCount, 4, kAhead,
      [&](std::size_t number) {
        const std::size_t ahead = number - taken.load();
        std::size_t furthest = furthestAhead.load();
        while (ahead > furthest && !furthestAhead.compare_exchange_weak(furthest, ahead)) {
        }
        if (number % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        return number * 3;
      },
      [&](std::size_t& result) {
        order.push_back(result / 3);
        ++taken;
        return true;
      });
  ASSERT_EQ(order.size(), kCount);
  for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(order[i], i);
  EXPECT_LE(furthestAhead.load(), kAhead);
}

TEST(MakeInOrder, StopsOnceTakeSaysSo) {
  std::atomic<std::size_t> made{0};
  std::size_t takes = 0;
  MakeInOrder<int>(
      10000, 3, 4,
      [&made](std::size_t) {
        ++made;
        return 0;
      },
      [&takes](int&) { return ++takes < 10; });
  EXPECT_EQ(takes, 10U);
  EXPECT_LE(made.load(), 10U + 4U);
}

TEST(MakeInOrder, MakesNothingOfNone) {
  bool called = false;
  MakeInOrder<int>(
      0, 2, 4, [&called](std::size_t) { called = true; return 0; },
      [&called](int&) { called = true; return true; });
  EXPECT_FALSE(called);
}

}  // namespace
