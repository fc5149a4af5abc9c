#pragma once

#include <cstddef>
#include <cstdint>

#include "questions/QuestionFields.h"
#include "questions/TextBlockMarks.h"

// Reads the question line of the marked text that starts at begin and ends before end (its
// line feed, or the carriage return before it), by the same positions as
// QuestionLineReader, writing every byte of fields. The line holds no line feed, carriage
// return or Ctrl-Z. quote points
// into marks.Quotes(), at or before the line's first quote; it is moved on to a quote of
// the line or after it, so that the lines of a block are read with one walk of its quotes.
void ParseMarkedLine(const TextBlockMarks& marks, const std::uint32_t*& quote, std::size_t begin,
                     std::size_t end, QuestionFields& fields);
