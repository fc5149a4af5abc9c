#pragma once

#include <cstddef>
#include <functional>

#include "questions/QuestionFields.h"

// Called once for each line of a question file with the question read from it and its line
// number, counted from 1.
using QuestionVisitor = std::function<void(const QuestionFields& question, std::size_t line)>;

// Reads an open question file line by line in text mode (carriage returns dropped, a Ctrl-Z
// ends the file) and hands each question to visit, so a file of any size is read in
// constant memory. Gives the error number that stopped the reading, or 0.
int ReadQuestionFile(int file, const QuestionVisitor& visit);
