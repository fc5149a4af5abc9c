#pragma once

#include "cli/ExitStatus.h"
#include "cli/QuizArguments.h"

// qvr quiz --pdf: the drawn sets printed with their keys into the PDF file, without a display.
ExitStatus RunQuizPrint(const QuizArguments& arguments, const QuizOptions& options);
