#include "cli/SaveCheck.h"

#include <optional>

#include "editing/QuestionButtons.h"
#include "reference/BookList.h"
#include "reference/ExtractChapterVerse.h"
#include "reference/ReferenceTable.h"
#include "refbuild/TableWords.h"

SaveCheck::SaveCheck(Validation validation) { input.validate = validation == Validation::On; }

FieldRule SaveCheck::Check(const QuestionFields& record, std::string_view chapterVerse,
                           QuestionFields& saved) {
  Show(record, Fields::Measured);
  input.chapterVerse = chapterVerse;
  return CheckQuestionFields(input, saved);
}

FieldRule SaveCheck::Check(const QuestionFields& record) {
  Show(record, Fields::Whole);
  return CheckQuestionFields(input);
}

void SaveCheck::Show(const QuestionFields& record, Fields fields) {
  const auto text = [fields](const auto& field) {
    return fields == Fields::Whole ? std::string_view(field, sizeof field) : FieldText(field);
  };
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
