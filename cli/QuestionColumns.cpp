#include "cli/QuestionColumns.h"

#include "cli/Windows1252Utf8.h"
#include "reference/BookList.h"

void RowOfQuestion(const QuestionFields& question, QuestionRow& row) {
  const auto set = [&row](Column column, std::string_view windows1252) {
    std::string& value = row[ColumnIndex(column)];
    value.clear();
    AppendUtf8(windows1252, value);
  };
  const std::string_view book = FieldText(question.book);
  const std::string_view abbreviation = BookAbbreviation(BookNumberFromField(book));
  set(Column::Book, abbreviation.empty() ? book : abbreviation);
  set(Column::Level, FieldText(question.level));
  set(Column::Answer, FieldText(question.answer));
  set(Column::Reference, FieldText(question.reference));
  set(Column::Question, FieldText(question.question));
  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    set(static_cast<Column>(ColumnIndex(Column::AnswerA) + i), FieldText(question.answers[i]));
  }
  row[ColumnIndex(Column::Deleted)].assign(1, question.deleted);
}
