#pragma once

#include <cstddef>
#include <cstdint>

#include "questions/QuestionFields.h"
#include "questions/TextBlockMarks.h"

// Reads the question line of the marked text that starts at begin when it is well formed:
// each of its nine fields stands between an opening and a closing quote, one character
// stands between a closing quote and the next opening one, and the last closing quote ends
// the line, followed by its line feed or CR LF. Such a line is read by the same positions as
// QuestionLineReader reads it, and every byte of fields is written. closing points into
// marks.ClosingQuotes(), at or before the line's first closing quote; it is moved on to the
// first one at or after begin, and past the line's when the line is read. Gives the position
// after the line's line feed, or 0 when the line is not well formed and fields are untouched.
std::size_t ParseWellFormedLine(const TextBlockMarks& marks, const std::uint32_t*& closing,
                                std::size_t begin, QuestionFields& fields);
