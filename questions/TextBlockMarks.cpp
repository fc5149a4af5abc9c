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
// Line feeds, carriage returns and Ctrl-Zs are among the bytes below this one.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr std::size_t kChunk = TextBlockMarks::kChunk;

struct ChunkBits {
  std::uint64_t quotes;
  std::uint64_t controls;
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
      std::uint32_t position = base + static_cast<std::uint32_t>(std::countr_zero(bits));
      // Opaque, or the compiler branches out of the group at the last bit, or gathers the
      // positions in vector registers.
      asm("" : "+r"(position));
      next[n] = position;
      bits &= bits - 1;
      asm("" : "+r"(bits));
    }
    next += Group;
  } while (bits != 0);
  return out + set;
}

// Whether an odd number of the set bits stand at or below each bit.
inline std::uint64_t PrefixParity(std::uint64_t bits) {
  for (int shift = 1; shift < 64; shift *= 2) bits ^= bits << shift;
  return bits;
}

// Marks chunks of 64 bytes by markChunk, pairs their quotes by prefixParity, lists the
// closing ones and records the breaks.
template <typename MarkChunk, typename PrefixParityOf>
[[gnu::always_inline]] inline void ListChunks(const char* text, std::size_t chunks,
                                              std::uint32_t base, MarkState& state,
                                              MarkChunk markChunk, PrefixParityOf prefixParity) {
  // Kept in locals, so that the loop holds them all in registers.
  std::uint32_t* closingQuotes = state.closingQuotes;
  std::uint64_t* const breakBits = state.breakBits + base / kChunk;
  std::uint32_t* const breakEndBefore = state.breakEndBefore + base / kChunk;
  std::uint32_t breakEnd = state.breakEnd;
  std::uint64_t quoteOpen = state.quoteOpen;
  std::uint64_t lastClosing = state.closing;
  std::uint64_t lastQuotes = state.quotes;
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    const ChunkBits bits = markChunk(text + chunk * kChunk);
    const auto at = static_cast<std::uint32_t>(base + chunk * kChunk);
    const std::uint64_t open = prefixParity(bits.quotes) ^ quoteOpen;
    quoteOpen = static_cast<std::uint64_t>(static_cast<std::int64_t>(open) >> 63);
    const std::uint64_t closing = bits.quotes & ~open;
    // Two bytes after each closing quote, and one after the byte before.
    const std::uint64_t closingTwoBack = closing << 2 | lastClosing >> 62;
    const std::uint64_t quoteBack = bits.quotes << 1 | lastQuotes >> 63;
    const std::uint64_t breaks = bits.controls | (closingTwoBack & (quoteBack | ~bits.quotes));
    lastClosing = closing;
    lastQuotes = bits.quotes;
    // A line of question fields has nine closing quotes.
    closingQuotes = ListBits<8>(closing, at, closingQuotes);
    breakBits[chunk] = breaks;
    breakEndBefore[chunk] = breakEnd;
    if (breaks != 0) breakEnd = at + kChunk - static_cast<std::uint32_t>(std::countl_zero(breaks));
  }
  state.closingQuotes = closingQuotes;
  state.breakEnd = breakEnd;
  state.quoteOpen = quoteOpen;
  state.closing = lastClosing;
  state.quotes = lastQuotes;
}

void ListPlain(const char* text, std::size_t chunks, std::uint32_t base, MarkState& state) {
  ListChunks(text, chunks, base, state, [](const char* bytes) {
    ChunkBits bits{0, 0};
    for (std::size_t at = 0; at < kChunk; ++at) {
      const char c = bytes[at];
      bits.quotes |= std::uint64_t{c == kQuote} << at;
      bits.controls |= std::uint64_t{static_cast<unsigned char>(c) < kFirstPrintable} << at;
    }
    return bits;
  }, PrefixParity);
}

#if defined(__x86_64__)
inline std::uint64_t BitsOf(__m128i bytes, char c) {
  return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}

// The bytes below kFirstPrintable: those whose maximum with the last of them is that one.
inline std::uint64_t ControlBitsOf(__m128i bytes) {
  const __m128i lastControl = _mm_set1_epi8(kFirstPrintable - 1);
  return static_cast<std::uint16_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl)));
}

void ListSse2(const char* text, std::size_t chunks, std::uint32_t base, MarkState& state) {
  ListChunks(text, chunks, base, state, [](const char* bytes) {
    ChunkBits bits{0, 0};
    for (std::size_t part = 0; part < kChunk / 16; ++part) {
      const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part * 16));
      bits.quotes |= BitsOf(sixteen, kQuote) << (part * 16);
      bits.controls |= ControlBitsOf(sixteen) << (part * 16);
    }
    return bits;
  }, PrefixParity);
}

#define QVR_AVX2 __attribute__((target("avx2,bmi,popcnt,pclmul")))

QVR_AVX2 inline std::uint64_t BitsOf(__m256i bytes, char c) {
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c))));
}

QVR_AVX2 inline std::uint64_t ControlBitsOf(__m256i bytes) {
  const __m256i lastControl = _mm256_set1_epi8(kFirstPrintable - 1);
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(bytes, lastControl), lastControl)));
}

QVR_AVX2 inline ChunkBits MarkChunkAvx2(const char* bytes) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
  return {BitsOf(low, kQuote) | BitsOf(high, kQuote) << 32,
          ControlBitsOf(low) | ControlBitsOf(high) << 32};
}

// The prefix parity as a carry-less product with all ones.
QVR_AVX2 inline std::uint64_t PrefixParityClmul(std::uint64_t bits) {
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(
      _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(bits)), _mm_set1_epi8(-1), 0)));
}

QVR_AVX2 void ListAvx2(const char* text, std::size_t chunks, std::uint32_t base, MarkState& state) {
  ListChunks(text, chunks, base, state, MarkChunkAvx2, PrefixParityClmul);
}
#endif

// On the load of a million questions (bench_questions, LoadQuestions/1000000, eight runs of
// each in turn) the AVX2 lister takes 0.34 of the plain one's time (93 ms for 272) and 0.79
// of the SSE2 one's (83 ms for 104).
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
      __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("pclmul")) {
    available.listers[available.count++] = ListAvx2;
  }
#endif
  return available;
}

void TextBlockMarks::Mark(std::string_view marked, std::size_t pairedFrom, ChunkLister lister) {
  static const ChunkLister fastest = FastestLister();
  if (lister == nullptr) lister = fastest;
  text = marked;
  const std::size_t whole = text.size() / kChunk;
  const std::size_t rest = text.size() % kChunk;
  // The pairs start at the first quote from pairedFrom on: an odd number of quotes before it
  // leaves a pair open.
  const bool oddBefore = std::count(text.begin(), text.begin() + pairedFrom, kQuote) % 2 != 0;
  MarkState state{closingQuotes.data(), breakBits.data(), breakEndBefore.data(), 0,
                  oddBefore ? ~std::uint64_t{0} : 0, 0, 0};
  lister(text.data(), whole, 0, state);
  if (rest != 0) {
    // The last bytes are marked from a copy, so that no byte past the text is read; blanks
    // stand for the bytes after them, which are neither quotes nor breaks.
    char padded[kChunk];
    std::fill_n(padded, kChunk, ' ');
    std::memcpy(padded, text.data() + whole * kChunk, rest);
    lister(padded, 1, static_cast<std::uint32_t>(whole * kChunk), state);
  } else {
    // The end of a text of whole chunks stands at the start of one more: a closing quote two
    // bytes before it breaks there.
    breakBits[whole] = state.closing >> 62 & 1;
    breakEndBefore[whole] = state.breakEnd;
  }
  std::fill_n(state.closingQuotes, kEndRepeats, static_cast<std::uint32_t>(text.size()));
}

std::size_t TextBlockMarks::NextLineMark(std::size_t position) const {
  while (position < text.size() && text[position] != kLineFeed &&
         text[position] != kCarriageReturn && text[position] != kEndOfText) {
    ++position;
  }
  return position;
}
