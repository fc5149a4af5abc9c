#include "questions/QuestionLineWriter.h"

#include <cstring>

namespace {

template <std::size_t N>
char* PutField(const char (&field)[N], char* at) {
  const std::size_t length = strnlen(field, N);
  std::memcpy(at, field, length);
  return at + length;
}

char* PutSeparator(char* at) {
  std::memcpy(at, "\",\"", 3);
  return at + 3;
}

}  // namespace

char* WriteQuestionLine(const QuestionFields& fields, char* at) {
  *at++ = '"';
  at = PutSeparator(PutField(fields.book, at));
  at = PutSeparator(PutField(fields.level, at));
  at = PutSeparator(PutField(fields.answer, at));
  at = PutSeparator(PutField(fields.reference, at));
  at = PutField(fields.question, at);
  for (const auto& answerText : fields.answers) at = PutField(answerText, PutSeparator(at));
  *at++ = '"';
  *at++ = '\n';
  return at;
}

void ComposeQuestionLine(const QuestionFields& fields, std::string& line) {
  line.resize(kLongestQuestionLine);
  line.resize(static_cast<std::size_t>(WriteQuestionLine(fields, line.data()) - line.data()));
}
