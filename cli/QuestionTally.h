#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/QuestionButtons.h"
#include "questions/QuestionFields.h"
#include "reference/BookList.h"

// The counts of a bank, question by question, in memory that does not grow with the texts:
// each question's text is kept as two hashes of its folded form. The texts held more than
// once are named in a second reading of the bank, which gives the first one's text.
class QuestionTally {
 public:
  // The first reading: counts the question at the line.
  void Add(const QuestionFields& question, std::size_t line);
  // After the first reading: whether any text is held more than once, so that a second
  // reading is needed.
  bool GroupDuplicates();
  // The second reading, line by line in order: keeps the text of each duplicate's first line.
  void Name(const QuestionFields& question, std::size_t line);

  // Questions whose texts are the same once case and runs of blanks are folded; empty
  // texts are not counted as the same.
  struct Duplicate {
    std::string question;            // the first one's text, UTF-8
    std::vector<std::size_t> lines;  // every line that holds it, in order
  };
  // After the second reading, in the order of their first lines.
  std::vector<Duplicate> Duplicates() const;

  std::size_t questions = 0;
  std::size_t deleted = 0;
  std::size_t oldTestament = 0;
  std::size_t newTestament = 0;
  std::size_t otherBooks = 0;  // Ctsm, Othr and a book field that names no book
  std::array<std::size_t, kBookCount + 1> books{};  // by book number; 0 for none
  std::array<std::size_t, kLevelDigits.size() + 1> levels{};     // Single to Home Run, then any other
  std::array<std::size_t, kAnswerLetters.size() + 1> answers{};  // A to D, then any other value

 private:
  // A folded text by two independent hashes, and where it stands.
  struct Seen {
    std::uint64_t hash;
    std::uint64_t check;
    std::size_t line;
  };
  // The lines of one text held more than once: a run of seen, and the first line's text.
  struct Group {
    std::size_t begin;
    std::size_t end;
    std::string question;
  };

  std::vector<Seen> seen;
  std::vector<Group> groups;  // by first line
  std::size_t named = 0;      // the next group whose first line's text is wanted
};
