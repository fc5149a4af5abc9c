#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/QuestionColumns.h"
#include "questions/QuestionFields.h"

enum class TextEncoding { Utf8, Windows1252 };

// Puts the values of one row into a question record as the file holds it: the book from its
// abbreviation, the level from its digit or name, the texts in Windows-1252. Gives an empty
// text when every value fits, else what is wrong with the first that does not; nothing is
// cut. The field rules are left to the caller.
std::string QuestionOfRow(const QuestionRow& row, TextEncoding encoding, QuestionFields& record);

// The column a header names, case ignored.
std::optional<std::size_t> ColumnNamed(std::string_view name);
