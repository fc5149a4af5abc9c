#pragma once

#include <cstddef>
#include <cstdint>

#include "questions/QuestionFields.h"
#include "questions/TextBlockMarks.h"

// Reads the question line of the marked text that starts at begin when it is well formed: it
// holds no control byte, its first byte is the quote that opens its first field, each of its
// nine fields is closed by a quote, one byte that is not a quote and the next field's opening
// quote follow each closing quote but the last, and a line feed or CR LF follows the last.
// Such a line is read by the same positions as QuestionLineReader reads it, and every byte of
// fields is written. closing points into marks.ClosingQuotes(), at or before the line's first
// closing quote; it is moved on to the first one at or after begin, and past the line's when
// the line is read. Gives the position after the line's line feed, or 0 when the line is not
// well formed and fields are untouched. Three bytes behind the text may be read.
std::size_t ParseWellFormedLine(const TextBlockMarks& marks, const std::uint32_t*& closing,
                                std::size_t begin, QuestionFields& fields);
