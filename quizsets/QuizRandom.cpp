#include "quizsets/QuizRandom.h"

#include <bit>
#include <random>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Seeds a person can note down and type again.
constexpr std::uint32_t kChosenSeedLimit = 1000000;

}  // namespace

QuizRandom::QuizRandom(std::uint64_t seed) {
  for (std::uint64_t& word : state) word = SplitMix64(seed);
}

std::uint64_t QuizRandom::Next() {
  const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
  const std::uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = std::rotl(state[3], 45);
  return result;
}

std::uint32_t QuizRandom::Below(std::uint32_t bound) {
  // The high 32 bits of a 32 × 32-bit product, redrawn while the low half falls in the few
  // values that would make some results likelier than others.
  std::uint64_t product = (Next() >> 32) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = (Next() >> 32) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

std::uint64_t ChooseQuizSeed() {
  std::random_device device;
  return 1 + device() % (kChosenSeedLimit - 1);
}
