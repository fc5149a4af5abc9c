#pragma once

#include <string>

#include "questions/QuestionFileReader.h"

// Reads the question file at path line by line, as the editor loads it. False when the file
// cannot be opened or read, after a line on standard error.
bool VisitQuestionFile(const std::string& path, const QuestionVisitor& visit);
