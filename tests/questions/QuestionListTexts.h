#pragma once

#include <string>
#include <vector>

#include "questions/QuestionFields.h"

class QuestionList;

// A question of the given text, its other fields fixed.
QuestionFields Question(const std::string& text);
// The question texts of the list in order, each marked deleted one followed by " (D)".
std::vector<std::string> Texts(const QuestionList& list);
