#pragma once

#include <cstddef>

#include "questions/QuestionList.h"

inline constexpr std::size_t kMostFileParts = 4;

// Reads an open question file (see ReadQuestionFile) and appends its questions to list, each
// line read straight into its record. A large file is read in up to mostParts parts at once,
// split at line ends, each but the first on a thread of its own. Gives the error number that
// stopped the reading, or 0; the questions before the error stay.
int ReadQuestionFileInto(int file, QuestionList& list, std::size_t mostParts = kMostFileParts);
