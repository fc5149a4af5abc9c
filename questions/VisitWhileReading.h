#pragma once

#include <optional>

#include "questions/QuestionFileReader.h"

// Reads an open question file on a thread of its own while the calling thread visits its
// questions, handed over in batches and in order, so that the visits overlap the reading.
// Gives what ReadQuestionFile gives, or nothing when no thread or memory could be had for
// it and nothing was read.
std::optional<int> VisitWhileReading(int file, const QuestionVisitor& visit);
