#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/QuestionColumns.h"
#include "questions/QuestionFields.h"

enum class TextEncoding { Utf8, Windows1252 };

// Puts the values of one row into a question record as the file holds it: the book from its
// abbreviation, the level from its digit or name, the texts in Windows-1252. chapterVerse is
// set to the reference's text after the book's abbreviation and a blank, as it stands (the
// whole reference when it names no book), viewing the record. Gives an empty text when
// every value fits, else what is wrong with the first that does not, a reference that names
// another book than the book column among them; nothing is cut. The field rules are left to
// the caller.
std::string QuestionOfRow(const QuestionRow& row, TextEncoding encoding, QuestionFields& record,
                          std::string_view& chapterVerse);

// The column a header names, case ignored.
std::optional<std::size_t> ColumnNamed(std::string_view name);
