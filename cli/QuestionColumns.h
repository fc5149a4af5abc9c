#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "questions/QuestionFields.h"

// The named columns of a question outside its file, in their order.
enum class Column : std::size_t {
  Book, Level, Answer, Reference, Question, AnswerA, AnswerB, AnswerC, AnswerD, Deleted
};
inline constexpr std::size_t kColumnCount = 10;
inline constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "book",     "level",    "answer",   "reference", "question",
    "answer_a", "answer_b", "answer_c", "answer_d",  "deleted"};

inline constexpr std::size_t ColumnIndex(Column column) { return static_cast<std::size_t>(column); }

// One question's values, UTF-8, indexed by Column, viewing the row they were read from.
using QuestionRow = std::array<std::string_view, kColumnCount>;

