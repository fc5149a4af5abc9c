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

// Copies Width bytes of the block from from, which it must hold: each byte of the field is
// written, by a copy of constant size.
template <std::size_t Width>
void CopyField(const char* block, std::size_t from, char (&text)[Width]) {
  std::memcpy(text, block + from, Width);
}

// The most bytes each field after the first keeps.
constexpr std::uint32_t kKept[4 + kAnswerCount] = {
    kLevelWidth - 1,      kAnswerWidth - 1,     kReferenceWidth - 1,  kQuestionWidth - 1,
    kAnswerTextWidth - 1, kAnswerTextWidth - 1, kAnswerTextWidth - 1, kAnswerTextWidth - 1};

}  // namespace

std::size_t ParseWellFormedLine(const TextBlockMarks& marks, const std::uint32_t*& closing,
                                std::size_t begin, QuestionFields& fields) {
  const char* const text = marks.Text().data();
  const std::size_t size = marks.Text().size();
  while (*closing < begin) ++closing;
  const std::uint32_t* const c = closing;
  const std::size_t last = c[4 + kAnswerCount];
  // The first closing quote ends the field that the quote at begin opens, and no break
  // stands after begin up to the last one: then each field is followed by the next one's
  // opening quote, and the line ends at the last closing quote.
  const bool lineFeed = (last + 1 < size) & (text[last + 1] == kLineFeed);
  const bool crLf = (last + 2 < size) & (text[last + 1] == kCarriageReturn) &
                    (text[last + 2] == kLineFeed);
  const std::uint32_t breakEnd = marks.BreakEndUpTo(last);
  bool wellFormed = (text[begin] == kQuote) & (c[0] > begin) & (breakEnd <= begin + 1) &
                    (lineFeed | crLf);
  // The fields that start last with the widest copies of the others behind them.
  wellFormed &= (c[3] + kToNextField + kQuestionWidth <= size) &
                (c[3 + kAnswerCount] + kToNextField + kAnswerTextWidth <= size);
  if (!wellFormed) return 0;
  CopyField(text, begin + 1, fields.book);
  CopyField(text, c[0] + kToNextField, fields.level);
  CopyField(text, c[1] + kToNextField, fields.answer);
  CopyField(text, c[2] + kToNextField, fields.reference);
  CopyField(text, c[3] + kToNextField, fields.question);
  for (std::size_t n = 0; n < kAnswerCount; ++n) {
    CopyField(text, c[4 + n] + kToNextField, fields.answers[n]);
  }
  // Each field's text ends at its closing quote or its width, the lengths of the fields after
  // the first worked out side by side.
  fields.book[std::min<std::size_t>(c[0] - begin - 1, kBookWidth - 1)] = '\0';
  std::uint32_t kept[4 + kAnswerCount];
  for (std::size_t field = 0; field < 4 + kAnswerCount; ++field) {
    kept[field] = std::min(c[field + 1] - c[field] - std::uint32_t{kToNextField}, kKept[field]);
  }
  fields.level[kept[0]] = '\0';
  fields.answer[kept[1]] = '\0';
  fields.reference[kept[2]] = '\0';
  fields.question[kept[3]] = '\0';
  for (std::size_t n = 0; n < kAnswerCount; ++n) fields.answers[n][kept[4 + n]] = '\0';
  fields.deleted = kNotDeletedMark;
  closing += 5 + kAnswerCount;
  return last + (crLf ? 3 : 2);
}
