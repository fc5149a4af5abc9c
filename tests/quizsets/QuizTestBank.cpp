#include "tests/quizsets/QuizTestBank.h"

#include <string>

#include "reference/BookList.h"

void AddQuizQuestion(QuestionList& list, int book, char level, std::string_view chapterVerse,
                     char deleted) {
  QuestionFields fields;
  fields.deleted = deleted;
  SetField(fields.book, BookFieldText(book));
  SetField(fields.level, std::string(1, level));
  SetField(fields.answer, "B");
  SetField(fields.reference, std::string(BookAbbreviation(book)) + " " + std::string(chapterVerse));
  SetField(fields.question, "Question " + std::to_string(list.QuestionCount()));
  for (auto& answer : fields.answers) SetField(answer, "An answer");
  list.AppendQuestion(fields);
}
