#include "questions/QuestionLineWriter.h"

#include <cstring>
#include <string>

namespace {

// The whole width is copied, which the compiler does in a few moves, and the line goes on
// at the field's end.
template <std::size_t N>
char* PutField(const char (&field)[N], char* at) {
  std::memcpy(at, field, N);
  return at + strnlen(field, N);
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

char* WriteTextModeLine(const QuestionFields& fields, char* at) {
  char* end = WriteQuestionLine(fields, at);
  const std::size_t length = static_cast<std::size_t>(end - at);
  if (std::memchr(at, '\n', length - 1) == nullptr) {
    end[-1] = '\r';
    *end = '\n';
    return end + 1;
  }
  // A field holds a line feed: each one of the line takes a carriage return.
  const std::string line(at, length);
  end = at;
  for (const char c : line) {
    if (c == '\n') *end++ = '\r';
    *end++ = c;
  }
  return end;
}

void ComposeQuestionLine(const QuestionFields& fields, std::string& line) {
  line.resize(kQuestionLineRoom);
  line.resize(static_cast<std::size_t>(WriteQuestionLine(fields, line.data()) - line.data()));
}
