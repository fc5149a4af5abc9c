#pragma once

#include <string>

#include "questions/QuestionList.h"
#include "quizsets/QuizDraw.h"

// The first rule the sets of a draw break, said in words; empty when they keep every one:
// as many sets as asked, each of its size with its alternates, the level counts, no deleted
// question, none outside the material, none twice in a set, no two of a set on one verse, and
// none in two sets unless reuse is allowed.
std::string BrokenQuizRule(const QuestionList& list, const QuizOptions& options,
                           const QuizDraw& draw);
