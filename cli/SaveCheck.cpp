#include "cli/SaveCheck.h"

#include <optional>

#include "editing/QuestionButtons.h"
#include "reference/BookList.h"
#include "reference/ExtractChapterVerse.h"
#include "reference/ReferenceTable.h"
#include "refbuild/TableWords.h"

SaveCheck::SaveCheck(Validation validation) { input.validate = validation == Validation::On; }

FieldRule SaveCheck::Check(const QuestionFields& record) {
  Show(record);
  return CheckQuestionFields(input);
}

void SaveCheck::Show(const QuestionFields& record) {
  const auto text = [](const auto& field) { return std::string_view(field, sizeof field); };
  input.deleted = record.deleted == kDeletedMark;
  input.bookPosition.reset();
  if (const int book = BookNumberFromField(FieldText(record.book)); book != kNoBook) {
    input.bookPosition = book - 1;
  }
  input.question = text(record.question);
  input.chapterVerse = ChapterVerseIn(FieldText(record.reference));
  for (std::size_t i = 0; i < kAnswerCount; ++i) input.answers[i] = text(record.answers[i]);
  const auto level = ButtonOf(kLevelDigits, record.level);
  input.level = level ? std::optional<int>(*level + 1) : std::nullopt;
  input.correctAnswer = ButtonOf(kAnswerLetters, record.answer);
}

void UseBuiltInReferenceTable() { FillTableWords(ReferenceTable); }
