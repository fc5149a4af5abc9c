#include "questions/QuestionMatch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The capitals of Windows-1252 outside A to Z, with their small letters: Š Œ Ž Ÿ, and À to Þ
// but for the multiplication sign.
constexpr std::array<unsigned char, 256> MakeLowerCase() {
  std::array<unsigned char, 256> lower{};
  for (int byte = 0; byte < 256; ++byte) lower[byte] = static_cast<unsigned char>(byte);
  for (int byte = 'A'; byte <= 'Z'; ++byte) lower[byte] = static_cast<unsigned char>(byte + 0x20);
  for (int byte = 0xC0; byte <= 0xDE; ++byte) {
    if (byte != 0xD7) lower[byte] = static_cast<unsigned char>(byte + 0x20);
  }
  lower[0x8A] = 0x9A;
  lower[0x8C] = 0x9C;
  lower[0x8E] = 0x9E;
  lower[0x9F] = 0xFF;
  return lower;
}

// Letters are the bytes with a case, ß and ÿ, ƒ, ª, µ and º; digits are 0 to 9.
constexpr std::array<bool, 256> MakeWordBytes() {
  constexpr std::array<unsigned char, 256> lower = MakeLowerCase();
  std::array<bool, 256> word{};
  for (int byte = 0; byte < 256; ++byte) {
    if (lower[byte] != byte) word[byte] = word[lower[byte]] = true;
  }
  for (int byte = '0'; byte <= '9'; ++byte) word[byte] = true;
  for (int byte : {0x83, 0xAA, 0xB5, 0xBA, 0xDF}) word[byte] = true;
  return word;
}

constexpr std::array<unsigned char, 256> kLowerCase = MakeLowerCase();
constexpr std::array<bool, 256> kWordBytes = MakeWordBytes();

// The byte other than itself whose lower case is lower; lower itself when there is none.
unsigned char OtherCaseOf(unsigned char lower) {
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != lower && kLowerCase[byte] == lower) return static_cast<unsigned char>(byte);
  }
  return lower;
}

}  // namespace

const std::array<unsigned char, 256>& Windows1252LowerCase() { return kLowerCase; }

bool IsWindows1252WordByte(unsigned char byte) { return kWordBytes[byte]; }

QuestionMatcher::QuestionMatcher(const MatchCriteria& criteria)
    : pattern(criteria.text),
      fields(criteria.fields),
      letterCase(criteria.letterCase),
      words(criteria.words),
      levelDigit(criteria.level >= 1 && criteria.level <= 4 ? static_cast<char>('0' + criteria.level)
                                                             : '\0') {
  if (letterCase == MatchCase::Ignore) {
    for (char& byte : pattern) byte = static_cast<char>(kLowerCase[static_cast<unsigned char>(byte)]);
  }
  if (pattern.empty()) return;
  firstLower = static_cast<unsigned char>(pattern.front());
  firstOther = letterCase == MatchCase::Ignore ? OtherCaseOf(firstLower) : firstLower;
}

bool QuestionMatcher::Matches(const QuestionFields& question) const {
  if (levelDigit != '\0' && (question.level[0] != levelDigit || question.level[1] != '\0')) {
    return false;
  }
  if (pattern.empty()) return true;
  if ((fields & kMatchQuestion) && InField(question.question)) return true;
  if (fields & kMatchAnswers) {
    for (const auto& answer : question.answers) {
      if (InField(answer)) return true;
    }
  }
  return (fields & kMatchReference) && InField(question.reference);
}

bool QuestionMatcher::At(const char* text, std::size_t at, std::size_t length) const {
  const std::size_t size = pattern.size();
  if (letterCase == MatchCase::Exact) {
    if (std::memcmp(text + at, pattern.data(), size) != 0) return false;
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      if (kLowerCase[static_cast<unsigned char>(text[at + i])] != static_cast<unsigned char>(pattern[i])) {
        return false;
      }
    }
  }
  if (words == MatchWords::Anywhere) return true;
  const bool startsWord = at == 0 || !kWordBytes[static_cast<unsigned char>(text[at - 1])];
  const bool endsWord = at + size == length || !kWordBytes[static_cast<unsigned char>(text[at + size])];
  return startsWord && endsWord;
}

template <std::size_t Width>
bool QuestionMatcher::InField(const char (&field)[Width]) const {
  const std::size_t length = strnlen(field, Width);
  if (pattern.size() > length) return false;
  const std::size_t lastStart = length - pattern.size();
#if defined(__SSE2__)
  // Sixteen places at a time are looked at for the pattern's first byte; the last block
  // overlaps the one before it, so no load reaches past the field. Against the loop below, on
  // Find Next over a million questions without a match (bench_find, BM_FindNextNoMatch), it
  // takes 62 ms for 103 with case ignored, 77 for 117 exact, and Find All 54 ms for 74.
  static_assert(Width >= 16);
  const __m128i lower = _mm_set1_epi8(static_cast<char>(firstLower));
  const __m128i other = _mm_set1_epi8(static_cast<char>(firstOther));
  for (std::size_t at = 0; at <= lastStart; at += 16) {
    const std::size_t from = std::min(at, Width - 16);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + from));
    unsigned starts = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lower), _mm_cmpeq_epi8(block, other))));
    starts >>= at - from;
    for (; starts != 0; starts &= starts - 1) {
      const std::size_t start = at + static_cast<std::size_t>(__builtin_ctz(starts));
      if (start > lastStart) break;
      if (At(field, start, length)) return true;
    }
  }
  return false;
#else
  for (std::size_t start = 0; start <= lastStart; ++start) {
    const auto byte = static_cast<unsigned char>(field[start]);
    if ((byte == firstLower || byte == firstOther) && At(field, start, length)) return true;
  }
  return false;
#endif
}
