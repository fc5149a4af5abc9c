#pragma once

#include <vector>

#include "quizsets/QuizDraw.h"

class TWindow;

// Asks over owner for a folder and writes there each drawn set of the open questions as a
// question file named after the open file ("Bank-set01.qus"). Files already there are replaced
// only when the user agrees; the first file that cannot be written stops the saving.
void SaveDrawnSets(TWindow* owner, const std::vector<QuizSet>& sets);
