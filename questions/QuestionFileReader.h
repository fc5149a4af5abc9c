#pragma once

#include <cstddef>
#include <functional>
#include <new>

#include "questions/QuestionFields.h"

// Where the reader puts the questions it reads: each line is read straight into a slot of
// the room that the sink makes, so a question is not copied on its way to where it is kept.
class QuestionSink {
 public:
  // Slots for the next lines' questions: count sets of fields, stride bytes apart, the first
  // at first. Their bytes may hold anything: every one is written.
  struct Room {
    std::byte* first = nullptr;
    std::size_t stride = 0;
    std::size_t count = 0;

    QuestionFields& operator[](std::size_t n) const {
      return *std::launder(reinterpret_cast<QuestionFields*>(first + n * stride));
    }
  };

  // Room for at least one question.
  virtual Room MakeRoom() = 0;
  // The first count slots of the room last made hold the questions of the lines up to line,
  // counted from 1.
  virtual void Take(std::size_t count, std::size_t line) = 0;

 protected:
  ~QuestionSink() = default;
};

// Called once for each line of a question file with the question read from it and its line
// number, counted from 1.
using QuestionVisitor = std::function<void(const QuestionFields& question, std::size_t line)>;

// Reads an open question file line by line in text mode (carriage returns dropped, a Ctrl-Z
// ends the file) and hands each question to the sink, so a file of any size is read in
// constant memory. Gives the error number that stopped the reading, or 0.
int ReadQuestionFile(int file, QuestionSink& sink);
// The same, each question handed to visit.
int ReadQuestionFile(int file, const QuestionVisitor& visit);
