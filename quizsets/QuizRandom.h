#pragma once

#include <array>
#include <cstdint>

// Random numbers that are the same on every machine and compiler for the same seed:
// xoshiro256** started from the seed through SplitMix64, reduced to a range by its own
// arithmetic rather than a library distribution, whose results differ between libraries.
class QuizRandom {
 public:
  explicit QuizRandom(std::uint64_t seed);

  std::uint64_t Next();
  // A number from 0 to bound - 1, each equally likely; bound must be above 0.
  std::uint32_t Below(std::uint32_t bound);

 private:
  std::array<std::uint64_t, 4> state;
};

// A seed for a draw that was given none, different from run to run.
std::uint64_t ChooseQuizSeed();
