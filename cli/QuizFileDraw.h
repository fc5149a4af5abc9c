#pragma once

#include "cli/ExitStatus.h"
#include "cli/QuizArguments.h"
#include "quizsets/QuizDraw.h"

class QuestionList;

// Reads the arguments' file into the list and draws its sets with the options. A seed that
// was chosen, not given, is written on standard output as "seed S" unless the sets go out as
// JSON, which holds it. Bad usage when the file cannot be read; faults found, after the
// shortfall on standard error, when the sets cannot be drawn.
ExitStatus DrawQuizFromFile(const QuizArguments& arguments, const QuizOptions& options,
                            QuestionList& list, QuizDraw& draw);
