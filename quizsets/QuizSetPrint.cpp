#include "quizsets/QuizSetPrint.h"

#include <string_view>

#include "editing/QuestionButtons.h"
#include "printing/PageCursor.h"
#include "printing/PrintLayout.h"
#include "questions/QuestionList.h"

namespace {

constexpr std::string_view kColumnGap = "   ";
constexpr std::string_view kAlternatesTitle = "Alternates";
constexpr std::string_view kKeyTitle = "Key";
// Where the key's level and reference begin, in average characters from the left edge: after
// the number column and the letter, and after the longest level name, "Home Run", with room
// for its letters being wider than the average in the printer's font.
constexpr int kKeyLevelColumn = 9;
constexpr int kKeyReferenceColumn = 22;

std::int16_t To16(int value) { return static_cast<std::int16_t>(value); }

// The y of the row at the cursor, on a new page first when this one has no row left; the
// cursor moves on past the row.
std::int16_t TakeRow(PageCursor& cursor, PrintDevice& job) {
  const int height = job.Metrics().lineHeight;
  if (height > cursor.remaining) TurnPage(cursor, job);
  const std::int16_t y = To16(cursor.line * height);
  cursor.line = To16(cursor.line + 1);
  cursor.remaining = To16(cursor.remaining - height);
  return y;
}

// A line of text at the left edge.
void PlaceLine(PageCursor& cursor, PrintDevice& job, std::string_view text) {
  job.WriteText(0, TakeRow(cursor, job), text);
}

std::string HeadingLine(const QuizSetHeading& heading, std::size_t number, std::size_t count) {
  std::string line = heading.fileName;
  line.append(kColumnGap).append("Set ").append(std::to_string(number));
  line.append(" of ").append(std::to_string(count));
  line.append(kColumnGap).append(heading.material);
  line.append(kColumnGap).append("Seed ").append(std::to_string(heading.seed));
  return line;
}

// The level's name, or the field as it stands when it is no level digit.
std::string_view LevelText(const QuestionFields& question) {
  const std::optional<int> level = ButtonOf(kLevelDigits, question.level);
  return level ? kLevelNames[static_cast<std::size_t>(*level)] : FieldText(question.level);
}

void PlaceKeyLine(PageCursor& cursor, PrintDevice& job, const QuestionFields& question,
                  std::int32_t number) {
  const std::int16_t y = TakeRow(cursor, job);
  const int width = job.Metrics().averageCharWidth;
  std::string numberAndLetter = PadNumberColumn(std::to_string(number));
  numberAndLetter.append(FieldText(question.answer));
  job.WriteText(0, y, numberAndLetter);
  job.WriteText(To16(kKeyLevelColumn * width), y, LevelText(question));
  job.WriteText(To16(kKeyReferenceColumn * width), y, FieldText(question.reference));
}

// Places the questions at the positions in the test format, numbered on from number.
void PlaceQuestions(PageCursor& cursor, PrintDevice& job, const QuestionList& list,
                    const std::vector<std::uint32_t>& positions, std::int32_t& number) {
  for (const std::uint32_t position : positions) {
    PlaceQuestion(cursor, job, PrintStyle::TestFormat, list.QuestionAt(position), ++number,
                  nullptr);
  }
}

}  // namespace

void PrintQuizSets(PrintDevice& job, const QuestionList& list, const std::vector<QuizSet>& sets,
                   const QuizSetHeading& heading) {
  PageCursor cursor = BeginPageCursor(job.Metrics());
  for (std::size_t n = 0; n < sets.size(); ++n) {
    if (n > 0) TurnPage(cursor, job);
    const QuizSet& set = sets[n];
    PlaceLine(cursor, job, HeadingLine(heading, n + 1, sets.size()));
    TakeRow(cursor, job);  // an empty row under the heading

    std::int32_t number = 0;
    PlaceQuestions(cursor, job, list, set.questions, number);
    if (!set.alternates.empty()) {
      PlaceLine(cursor, job, kAlternatesTitle);
      PlaceQuestions(cursor, job, list, set.alternates, number);
    }

    PlaceLine(cursor, job, kKeyTitle);
    number = 0;
    for (const auto* part : {&set.questions, &set.alternates}) {
      for (const std::uint32_t position : *part) {
        PlaceKeyLine(cursor, job, list.QuestionAt(position), ++number);
      }
    }
  }
}
