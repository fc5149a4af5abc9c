#include "printing/PrintLayout.h"

#include "files/UserMessage.h"

namespace {

constexpr std::size_t kNumberColumnWidth = 5;
// The answers C and D start this many average characters from the left edge.
constexpr int kRightColumn = 40;

constexpr std::string_view kUnknownStyleText = "Unknown PrintStyle\nCan not format print";
constexpr std::string_view kLayoutTitle = "TQVREApp response";

// Values outside the 16-bit range wrap: 40000 becomes -25536.
std::int16_t To16(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

std::string PadNumberColumn(std::string_view number) {
  std::string column(number);
  // "12" gains three spaces, while "123456" stays as it is and the text follows it directly. An
  // empty number stays empty.
  if (!column.empty() && column.size() < kNumberColumnWidth) {
    column.append(kNumberColumnWidth - column.size(), ' ');
  }
  return column;
}

bool IsQuestionSplit(const PrintMetrics& metrics, const QuestionFields& question) {
  const int width = metrics.averageCharWidth;
  // With an average width of 50 and a page width of 4800, the room is 4800 - 250 = 4550, so 91
  // characters fit and 92 cause a split. Both sides are reduced modulo 65536, so a product of
  // 72000 counts as 6464.
  const auto needed = static_cast<std::uint16_t>(FieldText(question.question).size() * width);
  const auto available =
      static_cast<std::uint16_t>(metrics.pageWidth - static_cast<int>(kNumberColumnWidth) * width);
  return needed > available;
}

int PrintQuestion(PrintDevice& device, PrintStyle style, const QuestionFields& question,
                  std::int16_t line, std::int32_t number, TWindow* owner) {
  const PrintMetrics& metrics = device.Metrics();
  const int height = metrics.lineHeight;
  const int width = metrics.averageCharWidth;
  std::int16_t y = To16(line * height);

  if (!IsKnownPrintStyle(style)) {
    ShowUserMessage(owner, kUnknownStyleText, kLayoutTitle, MB_OK | MB_ICONQUESTION);
    return kPrintStyleRefused;
  }

  const std::string_view text = FieldText(question.question);
  std::string piece = PadNumberColumn(std::to_string(number));
  if (IsQuestionSplit(metrics, question)) {
    piece.append(text.substr(0, kSplitFirstLineLength));
    device.WriteText(0, y, piece);
    y = To16(y + height);
    const std::string_view rest =
        text.size() > kSplitFirstLineLength ? text.substr(kSplitFirstLineLength) : std::string_view();
    device.WriteText(To16(static_cast<int>(kNumberColumnWidth) * width), y, rest);
  } else {
    piece.append(text);
    device.WriteText(0, y, piece);
  }
  if (style == PrintStyle::QuestionOnly) return kQuestionPrinted;

  const std::int16_t rightX = To16(kRightColumn * width);
  const auto writeAnswer = [&](std::int16_t x, std::string_view label,
                               const char (&answerText)[kAnswerTextWidth]) {
    piece.assign(label);
    piece.append(FieldText(answerText));
    device.WriteText(x, y, piece);
  };
  y = To16(y + height);
  writeAnswer(0, "     A  ", question.answers[0]);
  writeAnswer(rightX, "C  ", question.answers[2]);
  y = To16(y + height);
  writeAnswer(0, "     B  ", question.answers[1]);
  writeAnswer(rightX, "D  ", question.answers[3]);
  if (style == PrintStyle::TestFormat) return kQuestionPrinted;

  y = To16(y + height);
  piece.assign("     Correct = ");
  piece.append(FieldText(question.answer));
  piece.append("   Level = ");
  piece.append(FieldText(question.level));
  piece.append("   Reference = ");
  piece.append(FieldText(question.reference));
  device.WriteText(0, y, piece);
  return kQuestionPrinted;
}
