#pragma once

#include <array>
#include <string>
#include <string_view>

#include "questions/QuestionFields.h"

// The nine text fields of a question in file order: book, level, answer, reference,
// question, answers A to D.
using FieldTexts = std::array<std::string, 9>;

FieldTexts TextsOf(const QuestionFields& fields);
QuestionFields FieldsOf(const FieldTexts& texts, char deleted = kNotDeletedMark);
// A question line as the editor writes it, without its line end.
std::string LineOf(const FieldTexts& texts);
