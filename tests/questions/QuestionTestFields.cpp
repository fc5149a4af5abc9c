/*
 * Converts between a question's fields, plain arrays of nine texts and quoted lines, so that tests
 * can state questions briefly. The array order is the file order, and all three functions depend
 * on it.
 */
#include "tests/questions/QuestionTestFields.h"

FieldTexts TextsOf(const QuestionFields& fields) {
  return {std::string(FieldText(fields.book)),       std::string(FieldText(fields.level)),
          std::string(FieldText(fields.answer)),     std::string(FieldText(fields.reference)),
          std::string(FieldText(fields.question)),   std::string(FieldText(fields.answers[0])),
          std::string(FieldText(fields.answers[1])), std::string(FieldText(fields.answers[2])),
          std::string(FieldText(fields.answers[3]))};
}

QuestionFields FieldsOf(const FieldTexts& texts, char deleted) {
  QuestionFields fields;
  fields.deleted = deleted;
  SetField(fields.book, texts[0]);
  SetField(fields.level, texts[1]);
  SetField(fields.answer, texts[2]);
  SetField(fields.reference, texts[3]);
  SetField(fields.question, texts[4]);
  // Answers take the places 5 to 8, after the five single fields.
  for (std::size_t i = 0; i < kAnswerCount; ++i) SetField(fields.answers[i], texts[5 + i]);
  return fields;
}

std::string LineOf(const FieldTexts& texts) {
  // Texts go in uncut and unescaped, so tests can build lines with overlong fields.
  std::string line = "\"";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += "\",\"";
    line += texts[i];
  }
  return line + "\"";
}
