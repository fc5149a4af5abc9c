#pragma once

#include <string>

#include "questions/QuestionFileReader.h"

class QuestionList;

// Reads the question file at path line by line, as the editor loads it. False when the file
// cannot be opened or read, after a line on standard error.
bool VisitQuestionFile(const std::string& path, const QuestionVisitor& visit);
// Reads the question file at path into the list, every line a question, so that a position
// + 1 is its line. False after a line on standard error, as VisitQuestionFile.
bool LoadQuestionFile(const std::string& path, QuestionList& list);
