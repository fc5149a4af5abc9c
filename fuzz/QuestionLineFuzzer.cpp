// The question-line reader against the format read the plain way; the writer against the
// format; and a question written and read again is the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "fuzz/QuestionLineOracle.h"
#include "questions/QuestionLineReader.h"
#include "questions/QuestionLineWriter.h"
#include "tests/questions/QuestionTestFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  // What a field held before must not show through.
  QuestionFields fields;
  std::memset(&fields, '#', sizeof fields);
  ParseQuestionLine(line, fields);
  Require(fields.deleted == kNotDeletedMark, "a line read is not deleted");
  const FieldTexts texts = TextsOf(fields);
  std::string expected;
  AppendRewrittenLine(line, expected);
  // No field holds a double quote, so equal lines mean equal fields.
  Require(LineOf(texts) == expected, "the reader takes each field by position");

  std::string written;
  ComposeQuestionLine(fields, written);
  Require(written == expected + "\n", "the writer puts every field between quotes");
  QuestionFields reread;
  ParseQuestionLine(written, reread);
  Require(TextsOf(reread) == texts, "a question written and read again is the same");
  return 0;
}
