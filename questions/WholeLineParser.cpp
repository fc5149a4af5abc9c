#include "questions/WholeLineParser.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr char kQuote = '"';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
// From a closing quote to the first byte of the next field: the separator and the opening
// quote.
constexpr std::size_t kToNextField = 3;

// Copies Width bytes of the block from from, which it must hold, and ends the field's text
// at to: each byte of the field is written, by a copy of constant size.
template <std::size_t Width>
[[gnu::always_inline]] inline void CopyField(const char* block, std::size_t from, std::size_t to,
                                             char (&text)[Width]) {
  std::memcpy(text, block + from, Width);
  text[std::min(to - from, Width - 1)] = '\0';
}

}  // namespace

std::size_t ParseWellFormedLine(const TextBlockMarks& marks, const std::uint32_t*& closing,
                                std::size_t begin, QuestionFields& fields) {
  const std::string_view block = marks.Text();
  const char* const text = block.data();
  while (*closing < begin) ++closing;
  const std::uint32_t* const c = closing;
  const std::size_t last = c[4 + kAnswerCount];
  // The first closing quote ends the field that the quote at begin opens, and no break
  // stands after begin up to the last one: then each field is followed by the next one's
  // opening quote, and the line ends at the last closing quote.
  const bool lineFeed = (last + 1 < block.size()) & (text[last + 1] == kLineFeed);
  const bool crLf = (last + 2 < block.size()) & (text[last + 1] == kCarriageReturn) &
                    (text[last + 2] == kLineFeed);
  bool wellFormed = (text[begin] == kQuote) & (c[0] > begin) &
                    (marks.BreakEndUpTo(last) <= begin + 1) & (lineFeed | crLf);
  // The fields that start last with the widest copies of the others behind them.
  wellFormed &= (c[3] + kToNextField + kQuestionWidth <= block.size()) &
                (c[3 + kAnswerCount] + kToNextField + kAnswerTextWidth <= block.size());
  if (!wellFormed) return 0;
  CopyField(text, begin + 1, c[0], fields.book);
  CopyField(text, c[0] + kToNextField, c[1], fields.level);
  CopyField(text, c[1] + kToNextField, c[2], fields.answer);
  CopyField(text, c[2] + kToNextField, c[3], fields.reference);
  CopyField(text, c[3] + kToNextField, c[4], fields.question);
  for (std::size_t n = 0; n < kAnswerCount; ++n) {
    CopyField(text, c[4 + n] + kToNextField, c[5 + n], fields.answers[n]);
  }
  fields.deleted = kNotDeletedMark;
  closing += 5 + kAnswerCount;
  return last + (crLf ? 3 : 2);
}
