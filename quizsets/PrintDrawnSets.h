#pragma once

#include <vector>

#include "quizsets/QuizSetPrint.h"

class TWindow;

// Prints drawn sets of the open questions: the print setup over owner first, where a printer
// or a PDF file is chosen and Cancel prints nothing, then the sets as one job on that printer.
void PrintDrawnSets(TWindow* owner, const std::vector<QuizSet>& sets, const QuizSetHeading& heading);
