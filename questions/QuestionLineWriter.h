#pragma once

#include <string>

#include "questions/QuestionFields.h"

// The file line of one question, ended by a line feed: every field between double quotes,
// separated by commas, as stored (no trimming, padding or escaping). The deleted mark is
// not part of the line.
void ComposeQuestionLine(const QuestionFields& fields, std::string& line);
