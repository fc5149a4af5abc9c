#pragma once

#include "questions/QuestionList.h"

// Reads an open question file (see ReadQuestionFile) and appends its questions to list, each
// line read straight into its record. A large file is read in two parts at once, split at a
// line end, the second on a thread of its own. Gives the error number that stopped the
// reading, or 0; the questions before the error stay.
int ReadQuestionFileInto(int file, QuestionList& list);
