#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "questions/QuestionFields.h"

// Reads one question line by position: skip the opening quote, then each field runs up to
// the next double quote (kept up to its width) and two characters (comma, quote) are
// stepped over before the next one. The line may arrive in pieces, so a line of any length
// is read in constant memory. Nothing is checked: every line gives a question.
class QuestionLineReader {
 public:
  explicit QuestionLineReader(QuestionFields& fields);

  // Empties the fields for a new line. Bytes behind a field's terminator are left as
  // they were.
  void Start();
  // Reads the next piece of the line; the piece holds no line feed.
  void Feed(std::string_view piece);
  // Ends the line: fields not reached stay empty, and the question is not deleted.
  void Finish();

 private:
  static constexpr std::size_t kFieldCount = 5 + kAnswerCount;
  struct Field {
    char* text;
    std::size_t width;
  };

  QuestionFields& fields;
  std::array<Field, kFieldCount> order;
  std::size_t current = 0;   // field being read; kFieldCount when the line is done
  std::size_t length = 0;    // characters kept in the current field
  std::size_t skipping = 0;  // characters still to step over before the current field
};

// Reads one line, with or without its line feed, into fields.
void ParseQuestionLine(std::string_view line, QuestionFields& fields);
