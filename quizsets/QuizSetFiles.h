#pragma once

#include <string>
#include <string_view>

#include "quizsets/QuizDraw.h"

class QuestionList;
class ReplacementFile;

// The file of set `number` (from 1) of `count` sets: prefix followed by "-set" and the number
// with as many digits as count has, at least two, then ".qus" ("Bank-set01.qus",
// "Bank-set001.qus" for 100 sets or more).
std::string QuizSetFilePath(std::string_view prefix, int number, int count);

// Writes the questions of the set, then its alternates, from the list into file, the new
// version of its target, and puts it in place as a save does: the target is replaced only by
// the complete, synced file, and a failure before the rename leaves it as it was. False when a
// step fails; the file tells which and why.
bool WriteQuizSetFile(ReplacementFile& file, const QuestionList& list, const QuizSet& set);
