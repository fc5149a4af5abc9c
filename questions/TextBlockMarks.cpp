#include "questions/TextBlockMarks.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr char kQuote = '"';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfText = '\x1a';
constexpr std::size_t kChunk = 64;

struct ChunkBits {
  std::uint64_t quotes;
  std::uint64_t lineMarks;
};

// Appends base plus the position of each set bit of bits to out, in order. They are written
// Group at a time, the spare ones behind the end, so that a chunk takes a branch only when
// it holds more than Group.
template <int Group>
[[gnu::always_inline]] inline std::uint32_t* ListBits(std::uint64_t bits, std::uint32_t base,
                                                      std::uint32_t* out) {
  const int set = std::popcount(bits);
  std::uint32_t* next = out;
  do {
#pragma GCC unroll 16
    for (int n = 0; n < Group; ++n) {
      next[n] = base + static_cast<std::uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
    next += Group;
  } while (bits != 0);
  return out + set;
}

// Marks chunks of 64 bytes by markChunk and lists the positions of their marks.
template <typename MarkChunk>
[[gnu::always_inline]] inline void ListChunks(const char* text, std::size_t chunks,
                                              std::uint32_t base, MarkLists& lists,
                                              MarkChunk markChunk) {
  std::uint32_t* quotes = lists.quotes;
  std::uint32_t* lineMarks = lists.lineMarks;
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    const ChunkBits bits = markChunk(text + chunk * kChunk);
    const auto at = static_cast<std::uint32_t>(base + chunk * kChunk);
    // A line of question fields has eighteen quotes and ends in two line marks.
    quotes = ListBits<16>(bits.quotes, at, quotes);
    lineMarks = ListBits<4>(bits.lineMarks, at, lineMarks);
  }
  lists = {quotes, lineMarks};
}

void ListPlain(const char* text, std::size_t chunks, std::uint32_t base, MarkLists& lists) {
  ListChunks(text, chunks, base, lists, [](const char* bytes) {
    ChunkBits bits{0, 0};
    for (std::size_t at = 0; at < kChunk; ++at) {
      const char c = bytes[at];
      bits.quotes |= std::uint64_t{c == kQuote} << at;
      bits.lineMarks |= std::uint64_t{c == kLineFeed || c == kCarriageReturn || c == kEndOfText}
                        << at;
    }
    return bits;
  });
}

#if defined(__x86_64__)
inline std::uint64_t BitsOf(__m128i bytes, char c) {
  return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}

void ListSse2(const char* text, std::size_t chunks, std::uint32_t base, MarkLists& lists) {
  ListChunks(text, chunks, base, lists, [](const char* bytes) {
    ChunkBits bits{0, 0};
    for (std::size_t part = 0; part < kChunk / 16; ++part) {
      const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part * 16));
      bits.quotes |= BitsOf(sixteen, kQuote) << (part * 16);
      bits.lineMarks |= (BitsOf(sixteen, kLineFeed) | BitsOf(sixteen, kCarriageReturn) |
                         BitsOf(sixteen, kEndOfText))
                        << (part * 16);
    }
    return bits;
  });
}

#define QVR_AVX2 __attribute__((target("avx2,bmi,popcnt")))

QVR_AVX2 inline std::uint64_t BitsOf(__m256i bytes, char c) {
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c))));
}

QVR_AVX2 inline ChunkBits MarkChunkAvx2(const char* bytes) {
  ChunkBits bits{0, 0};
  for (std::size_t half = 0; half < 2; ++half) {
    const __m256i thirtyTwo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + half * 32));
    bits.quotes |= BitsOf(thirtyTwo, kQuote) << (half * 32);
    bits.lineMarks |= (BitsOf(thirtyTwo, kLineFeed) | BitsOf(thirtyTwo, kCarriageReturn) |
                       BitsOf(thirtyTwo, kEndOfText))
                      << (half * 32);
  }
  return bits;
}

QVR_AVX2 void ListAvx2(const char* text, std::size_t chunks, std::uint32_t base, MarkLists& lists) {
  ListChunks(text, chunks, base, lists, MarkChunkAvx2);
}
#endif

ChunkLister FastestLister() {
  const ChunkListers available = AvailableChunkListers();
  return available.listers[available.count - 1];
}

}  // namespace

ChunkListers AvailableChunkListers() {
  ChunkListers available{{ListPlain}, 1};
#if defined(__x86_64__)
  available.listers[available.count++] = ListSse2;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
      __builtin_cpu_supports("popcnt")) {
    available.listers[available.count++] = ListAvx2;
  }
#endif
  return available;
}

void TextBlockMarks::Mark(std::string_view marked, ChunkLister lister) {
  static const ChunkLister fastest = FastestLister();
  if (lister == nullptr) lister = fastest;
  text = marked;
  MarkLists lists{quotes.data(), lineMarks.data()};
  const std::size_t whole = text.size() / kChunk;
  lister(text.data(), whole, 0, lists);
  if (const std::size_t rest = text.size() % kChunk; rest != 0) {
    // The last bytes marked from a copy, so that no byte past the text is read.
    char padded[kChunk] = {};
    std::memcpy(padded, text.data() + whole * kChunk, rest);
    lister(padded, 1, static_cast<std::uint32_t>(whole * kChunk), lists);
  }
  const auto end = static_cast<std::uint32_t>(text.size());
  std::fill_n(lists.quotes, kEndRepeats, end);
  std::fill_n(lists.lineMarks, kEndRepeats, end);
}
