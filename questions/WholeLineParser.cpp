#include "questions/WholeLineParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Longer than any line of full fields with a long reference; longer lines go to the reader.
constexpr std::size_t kMaxLength = 512;
constexpr std::size_t kWordBits = 64;
constexpr std::size_t kSeparatorLength = 2;

// One bit per byte of the line: where its double quotes and its carriage returns stand.
struct LineMarks {
  std::array<std::uint64_t, kMaxLength / kWordBits> quotes;  // words past the line unset
  bool carriageReturn = false;
};

#if defined(__SSE2__)
constexpr std::size_t kBlockBytes = 16;

// The double quotes and carriage returns of 16 bytes, one bit a byte.
struct BlockMarks {
  std::uint64_t quotes;
  std::uint64_t returns;
};

inline BlockMarks MarkBlock(const char* bytes) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const auto mask = [&block](char c) {
    return static_cast<std::uint64_t>(
        static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c)))));
  };
  return {mask('"'), mask('\r')};
}

// The marks of the count (below 16) bytes at the end of a line of length bytes, read
// without touching a byte outside the line.
BlockMarks MarkLastBytes(const char* line, std::size_t length, std::size_t count) {
  if (length >= kBlockBytes) {
    // The 16 bytes that end the line, the bits of those already marked shifted out.
    const BlockMarks marks = MarkBlock(line + length - kBlockBytes);
    const std::size_t shift = kBlockBytes - count;
    return {marks.quotes >> shift, marks.returns >> shift};
  }
  char padded[kBlockBytes] = {};
  std::memcpy(padded, line + length - count, count);
  return MarkBlock(padded);
}

// Each word of marks is built in a register and stored once.
void MarkLine(const char* line, std::size_t length, LineMarks& marks) {
  std::uint64_t returns = 0;
  for (std::size_t word = 0; word * kWordBits < length; ++word) {
    const std::size_t wordAt = word * kWordBits;
    const std::size_t wordEnd = std::min(wordAt + kWordBits, length);
    std::uint64_t quotes = 0;
    std::size_t at = wordAt;
    for (; at + kBlockBytes <= wordEnd; at += kBlockBytes) {
      const BlockMarks block = MarkBlock(line + at);
      quotes |= block.quotes << (at - wordAt);
      returns |= block.returns;
    }
    if (at < wordEnd) {
      const BlockMarks block = MarkLastBytes(line, length, wordEnd - at);
      quotes |= block.quotes << (at - wordAt);
      returns |= block.returns;
    }
    marks.quotes[word] = quotes;
  }
  marks.carriageReturn = returns != 0;
}
#else
void MarkLine(const char* line, std::size_t length, LineMarks& marks) {
  for (std::size_t word = 0; word * kWordBits < length; ++word) marks.quotes[word] = 0;
  for (std::size_t at = 0; at < length; ++at) {
    if (line[at] == '"') marks.quotes[at / kWordBits] |= std::uint64_t{1} << (at % kWordBits);
    if (line[at] == '\r') marks.carriageReturn = true;
  }
}
#endif

// The position of the first double quote at or after from, or length when there is none.
inline std::size_t NextQuote(const LineMarks& marks, std::size_t from, std::size_t length) {
  if (from >= length) return length;
  std::size_t word = from / kWordBits;
  std::uint64_t bits = marks.quotes[word] & (~std::uint64_t{0} << (from % kWordBits));
  while (bits == 0) {
    if (++word * kWordBits >= length) return length;
    bits = marks.quotes[word];
  }
  return std::min(word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits)), length);
}

// Reads one field from at, up to the next double quote or the end of the line, and moves at
// past the quote and the separator after it.
template <std::size_t Width>
void ReadField(const LineMarks& marks, std::string_view line, std::size_t& at, char (&text)[Width]) {
  const std::size_t length = line.size();
  if (at >= length) {
    text[0] = '\0';
    return;
  }
  const std::size_t quote = NextQuote(marks, at, length);
  const std::size_t kept = std::min(quote - at, Width - 1);
  if (at + Width - 1 <= length) {
    // A copy of constant size, cheaper than one of the exact size; the terminator ends it.
    std::memcpy(text, line.data() + at, Width - 1);
  } else {
    std::memcpy(text, line.data() + at, kept);
  }
  text[kept] = '\0';
  at = quote + 1 + kSeparatorLength;
}

}  // namespace

bool ParseWholeLine(std::string_view line, QuestionFields& fields) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxLength) return false;
  LineMarks marks;
  MarkLine(line.data(), line.size(), marks);
  if (marks.carriageReturn) return false;
  std::size_t at = 1;  // past the opening quote, whatever character stands there
  ReadField(marks, line, at, fields.book);
  ReadField(marks, line, at, fields.level);
  ReadField(marks, line, at, fields.answer);
  ReadField(marks, line, at, fields.reference);
  ReadField(marks, line, at, fields.question);
  for (auto& answerText : fields.answers) ReadField(marks, line, at, answerText);
  fields.deleted = kNotDeletedMark;
  return true;
}
