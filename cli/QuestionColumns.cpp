/*
 * Turns one question record into ten text views in column order, without copying. Views of the
 * record's own fields hold only while that record lives.
 */
#include "cli/QuestionColumns.h"

#include "reference/BookList.h"

namespace {

// Spans all N bytes, with any NUL and what follows it, so whoever reads the view must stop at the
// NUL.
template <std::size_t N>
std::string_view WholeField(const char (&field)[N]) {
  return std::string_view(field, N);
}

}  // namespace

std::array<std::string_view, kColumnCount> ColumnTexts(const QuestionFields& question) {
  const std::string_view book = FieldText(question.book);
  const std::string_view abbreviation = BookAbbreviation(BookNumberFromField(book));
  // A book field without an abbreviation is shown as it stands.
  return {abbreviation.empty() ? book : abbreviation,
          WholeField(question.level),
          WholeField(question.answer),
          WholeField(question.reference),
          WholeField(question.question),
          WholeField(question.answers[0]),
          WholeField(question.answers[1]),
          WholeField(question.answers[2]),
          WholeField(question.answers[3]),
          std::string_view(&question.deleted, 1)};
}
