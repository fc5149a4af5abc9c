#include "printing/PageCursor.h"

#include "printing/PrintLayout.h"

namespace {

// Rows the cursor starts at: below a four-row top margin on the first page, at row 1 after.
constexpr int kFirstPageLine = 4;
constexpr int kLaterPageLine = 1;
// Rows kept free at the foot of every page, and the top margin of the first page.
constexpr int kFootRows = 8;
constexpr int kFirstPageTopRows = 4;

std::int16_t To16(int value) { return static_cast<std::int16_t>(value); }

struct StyleRows {
  int need;     // rows the question needs on the page
  int advance;  // rows it takes from the remaining space
  int lines;    // rows the next question begins below it, unsplit
};

StyleRows RowsOf(PrintStyle style) {
  switch (style) {
    case PrintStyle::QuestionAnswerKey: return {5, 6, 6};
    case PrintStyle::QuestionOnly: return {1, 1, 1};
    case PrintStyle::TestFormat: return {4, 5, 5};
  }
  return {0, 0, 0};
}

}  // namespace

PageCursor BeginPageCursor(const PrintMetrics& metrics) {
  PageCursor cursor;
  cursor.line = kFirstPageLine;
  cursor.budget = To16(metrics.pageHeight - kFootRows * metrics.lineHeight);
  cursor.remaining = To16(cursor.budget - kFirstPageTopRows * metrics.lineHeight);
  return cursor;
}

void TurnPage(PageCursor& cursor, PrintDevice& device) {
  device.NewPage();
  cursor.remaining = cursor.budget;
  cursor.line = kLaterPageLine;
}

void PlaceQuestion(PageCursor& cursor, PrintDevice& device, PrintStyle style,
                   const QuestionFields& question, std::int32_t number, TWindow* owner) {
  if (!IsKnownPrintStyle(style)) {
    PrintQuestion(device, style, question, cursor.line, number, owner);
    return;
  }
  const int height = device.Metrics().lineHeight;
  const bool split = IsQuestionSplit(device.Metrics(), question);
  const int extra = split ? height : 0;
  const StyleRows rows = RowsOf(style);

  const std::int16_t need = To16(rows.need * height + extra);
  if (need > cursor.remaining) TurnPage(cursor, device);
  PrintQuestion(device, style, question, cursor.line, number, owner);

  // Only in the question-only style does a split question push the next one down a row.
  const int lines = rows.lines + (split && style == PrintStyle::QuestionOnly ? 1 : 0);
  cursor.line = To16(cursor.line + lines);
  cursor.remaining = To16(cursor.remaining - (rows.advance * height + extra));
}
