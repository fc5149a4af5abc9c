#include "cli/QuestionColumns.h"

#include "reference/BookList.h"

std::array<std::string_view, kColumnCount> ColumnTexts(const QuestionFields& question) {
  const std::string_view book = FieldText(question.book);
  const std::string_view abbreviation = BookAbbreviation(BookNumberFromField(book));
  return {abbreviation.empty() ? book : abbreviation,
          FieldText(question.level),
          FieldText(question.answer),
          FieldText(question.reference),
          FieldText(question.question),
          FieldText(question.answers[0]),
          FieldText(question.answers[1]),
          FieldText(question.answers[2]),
          FieldText(question.answers[3]),
          std::string_view(&question.deleted, 1)};
}
