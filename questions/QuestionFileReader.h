#pragma once

#include <cstddef>
#include <functional>

#include "questions/QuestionFields.h"

// Where the reader puts the questions it reads: each line is read straight into the fields
// that Slot gives, so a question is not copied on its way to where it is kept.
class QuestionSink {
 public:
  // The fields the next line is read into; the same ones on every call until Take. Their
  // bytes may hold anything: every one is written.
  virtual QuestionFields& Slot() = 0;
  // The slot holds the question of the line, counted from 1.
  virtual void Take(std::size_t line) = 0;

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
// The same, each question handed to visit, in order, a few lines behind the reading, all on
// the calling thread.
int ReadQuestionFile(int file, const QuestionVisitor& visit);
