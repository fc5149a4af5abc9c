#include "questions/QuestionLineWriter.h"

void ComposeQuestionLine(const QuestionFields& fields, std::string& line) {
  line.clear();
  line += '"';
  line += FieldText(fields.book);
  line += "\",\"";
  line += FieldText(fields.level);
  line += "\",\"";
  line += FieldText(fields.answer);
  line += "\",\"";
  line += FieldText(fields.reference);
  line += "\",\"";
  line += FieldText(fields.question);
  for (const auto& answerText : fields.answers) {
    line += "\",\"";
    line += FieldText(answerText);
  }
  line += "\"\n";
}
