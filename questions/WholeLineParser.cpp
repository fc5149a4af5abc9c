#include "questions/WholeLineParser.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kSeparatorLength = 2;
constexpr std::size_t kFieldCount = 5 + kAnswerCount;

// Stores the text from from up to to, at most Width - 1 bytes of it, and ends it with NUL.
// Whole copies Width bytes, which the block must hold: each byte of the field is written, by
// a copy of constant size.
template <bool Whole, std::size_t Width>
[[gnu::always_inline]] inline void CopyField(std::string_view block, std::size_t from,
                                             std::size_t to, char (&text)[Width]) {
  const std::size_t kept = std::min(to - from, Width - 1);
  if (Whole || from + Width <= block.size()) {
    std::memcpy(text, block.data() + from, Width);
  } else {
    std::memcpy(text, block.data() + from, kept);
  }
  text[kept] = '\0';
}

// Reads one field from at, up to the next double quote or the end of the line, and moves at
// past the quote and the separator after it.
template <std::size_t Width>
void ReadField(std::string_view block, const std::uint32_t*& quote, std::size_t end,
               std::size_t& at, char (&text)[Width]) {
  if (at >= end) {
    text[0] = '\0';
    return;
  }
  while (*quote < at) ++quote;
  const std::size_t stop = std::min<std::size_t>(*quote, end);
  CopyField<false>(block, at, stop, text);
  at = stop + 1 + kSeparatorLength;
}

// Whether the line opens with a quote and each of its fields is closed by a quote that is
// followed, after one character, by the opening quote of the next: then field n stands
// between quotes 2 n and 2 n + 1 of the line. The tests do not depend on each other.
bool QuotedFields(const std::uint32_t* quote, std::size_t begin, std::size_t end) {
  bool quoted = quote[0] == begin && quote[2 * kFieldCount - 1] < end;
  for (std::size_t field = 1; field < kFieldCount; ++field) {
    quoted &= quote[2 * field] == quote[2 * field - 1] + kSeparatorLength;
  }
  return quoted;
}

}  // namespace

void ParseMarkedLine(const TextBlockMarks& marks, const std::uint32_t*& quote, std::size_t begin,
                     std::size_t end, QuestionFields& fields) {
  const std::string_view block = marks.Text();
  while (*quote < begin) ++quote;
  const std::uint32_t* const q = quote;
  // The fields that start last with the widest copies of the others behind them.
  if (QuotedFields(q, begin, end) && q[8] + 1 + kQuestionWidth <= block.size() &&
      q[16] + 1 + kAnswerTextWidth <= block.size()) {
    CopyField<true>(block, q[0] + 1, q[1], fields.book);
    CopyField<true>(block, q[2] + 1, q[3], fields.level);
    CopyField<true>(block, q[4] + 1, q[5], fields.answer);
    CopyField<true>(block, q[6] + 1, q[7], fields.reference);
    CopyField<true>(block, q[8] + 1, q[9], fields.question);
    for (std::size_t n = 0; n < kAnswerCount; ++n) {
      CopyField<true>(block, q[10 + 2 * n] + 1, q[11 + 2 * n], fields.answers[n]);
    }
    quote += 2 * kFieldCount;
  } else {
    // Bytes behind a field's end are not all reached: they start zero.
    fields = QuestionFields();
    std::size_t at = begin + 1;  // past the opening quote, whatever character stands there
    ReadField(block, quote, end, at, fields.book);
    ReadField(block, quote, end, at, fields.level);
    ReadField(block, quote, end, at, fields.answer);
    ReadField(block, quote, end, at, fields.reference);
    ReadField(block, quote, end, at, fields.question);
    for (auto& answerText : fields.answers) ReadField(block, quote, end, at, answerText);
  }
  fields.deleted = kNotDeletedMark;
}
