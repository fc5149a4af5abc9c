#pragma once

#include <string_view>

#include "questions/QuestionFields.h"

// Reads a question line that is whole in memory, by the same positions as
// QuestionLineReader, finding every double quote of the line in one pass. The line comes
// without its line feed. Gives false, touching nothing, for a line that the reader must take:
// one holding a carriage return before its end, or longer than a line of full fields can be.
bool ParseWholeLine(std::string_view line, QuestionFields& fields);
