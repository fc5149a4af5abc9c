#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quizsets/QuizDraw.h"

class PrintDevice;
class QuestionList;

// What the heading line of every printed set names.
struct QuizSetHeading {
  std::string fileName;  // the question file's name without its folder, Windows-1252 bytes
  std::string material;  // MaterialText of the draw
  std::uint64_t seed = 0;
};

// Prints the sets into a started job, each from the top of a page of its own: its heading
// line (file name, "Set 3 of 20", material, seed), its questions numbered from 1 in the test
// format, a line "Alternates" and its alternates numbered on, then its key, a line for each
// question and alternate with its number, correct letter, level and reference.
void PrintQuizSets(PrintDevice& job, const QuestionList& list, const std::vector<QuizSet>& sets,
                   const QuizSetHeading& heading);
