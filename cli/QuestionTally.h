#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "editing/QuestionButtons.h"
#include "questions/QuestionFields.h"
#include "reference/BookList.h"

// The counts of a bank, question by question.
class QuestionTally {
 public:
  void Add(const QuestionFields& question, std::size_t line);

  // Questions whose texts are the same once case and runs of blanks are folded; empty
  // texts are not counted as the same.
  struct Duplicate {
    std::string question;            // the first one's text, UTF-8
    std::vector<std::size_t> lines;  // every line that holds it, in order
  };

  std::size_t questions = 0;
  std::size_t deleted = 0;
  std::size_t oldTestament = 0;
  std::size_t newTestament = 0;
  std::size_t otherBooks = 0;  // Ctsm, Othr and a book field that names no book
  std::array<std::size_t, kBookCount + 1> books{};  // by book number; 0 for none
  std::array<std::size_t, kLevelDigits.size() + 1> levels{};     // Single to Home Run, then any other
  std::array<std::size_t, kAnswerLetters.size() + 1> answers{};  // A to D, then any other value

  std::vector<Duplicate> Duplicates() const;

 private:
  std::map<std::wstring, Duplicate> texts;  // by folded text, each seen once or more
  std::wstring folded;
};
