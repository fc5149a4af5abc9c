#pragma once

#include <string>
#include <string_view>

#include "quizsets/QuizDraw.h"

class QuestionList;

// The file of set `number` (from 1) of `count` sets: prefix followed by "-set" and the number
// with as many digits as count has, at least two, then ".qus" ("Bank-set01.qus",
// "Bank-set001.qus" for 100 sets or more).
std::string QuizSetFilePath(std::string_view prefix, int number, int count);

// Writes the questions of the set, then its alternates, from the list as a question file at
// path, as a save writes it: the file at path is replaced only by the complete, synced file,
// and a failure leaves it as it was. 0 when done, otherwise the error number.
int WriteQuizSetFile(const std::string& path, const QuestionList& list, const QuizSet& set);
