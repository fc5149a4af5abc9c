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

void MarkLine(const char* line, std::size_t length, LineMarks& marks) {
  for (std::size_t word = 0; word * kWordBits < length; ++word) marks.quotes[word] = 0;
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  __m128i returns = _mm_setzero_si128();
  const auto markBlock = [&](const __m128i bytes, std::size_t blockAt) {
    const auto found = static_cast<std::uint64_t>(
        static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))));
    marks.quotes[blockAt / kWordBits] |= found << (blockAt % kWordBits);
    returns = _mm_or_si128(returns, _mm_cmpeq_epi8(bytes, carriageReturn));
  };
  for (; at + 16 <= length; at += 16) {
    markBlock(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at)), at);
  }
  if (at < length) {
    // The last bytes, in a block padded with NUL so that nothing past the line is read.
    alignas(16) char tail[16] = {};
    std::memcpy(tail, line + at, length - at);
    markBlock(_mm_load_si128(reinterpret_cast<const __m128i*>(tail)), at);
  }
  marks.carriageReturn = _mm_movemask_epi8(returns) != 0;
#else
  for (; at < length; ++at) {
    if (line[at] == '"') marks.quotes[at / kWordBits] |= std::uint64_t{1} << (at % kWordBits);
    if (line[at] == '\r') marks.carriageReturn = true;
  }
#endif
}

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
