#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editing/FieldRule.h"
#include "questions/QuestionFields.h"

// Characters of the chapter:verse text that Save keeps.
inline constexpr std::size_t kSavedChapterVerseLength = 7;

// What the edit dialog's controls hold when Save is pressed. Texts are Windows-1252 bytes,
// taken whole: the rules cut them to the field widths themselves.
template <typename Text>
struct BasicQuestionInput {
  bool deleted = false;
  bool validate = false;
  std::optional<int> bookPosition;   // 0 to 67 in the book list, none when nothing is chosen
  Text question;
  Text chapterVerse;
  std::array<Text, kAnswerCount> answers;
  std::optional<int> level;          // 1 Single, 2 Double, 3 Triple, 4 Home Run
  std::optional<int> correctAnswer;  // 0 A to 3 D
};
// The input holding its texts, as the dialog takes them.
using QuestionInput = BasicQuestionInput<std::string>;
// The input viewing texts held elsewhere, so that a bank checked whole copies none.
using QuestionInputView = BasicQuestionInput<std::string_view>;

// Which of the characters no text field may hold comes first in the tests; None when the
// text holds none of them. The file has no escape for a backslash, a double quote or a line
// feed, and reading it in text mode drops a carriage return and ends at a Ctrl-Z, which
// would lose every question after it.
enum class ForbiddenCharacter : std::int16_t {
  None = 0,
  Backslash = 1,
  DoubleQuote = 2,
  LineFeed = 3,
  CarriageReturn = 4,
  EndOfText = 5,
};
ForbiddenCharacter FindForbiddenCharacter(std::string_view text);

// Applies the field rules in their fixed order to the input as the record would store it;
// the first rule broken gives the result.
FieldRule CheckQuestionFields(const QuestionInputView& input);
// The same, also building the working copy from the input in the record's field encodings.
// On a refusal the working copy holds what the steps before the broken rule put there.
FieldRule CheckQuestionFields(const QuestionInputView& input, QuestionFields& working);
FieldRule CheckQuestionFields(const QuestionInput& input, QuestionFields& working);
