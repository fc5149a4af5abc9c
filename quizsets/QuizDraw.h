#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quizsets/QuizOptions.h"

class QuestionList;

// One drawn set: positions in the question list, counted from 0.
struct QuizSet {
  std::vector<std::uint32_t> questions;   // in the order they are asked
  std::vector<std::uint32_t> alternates;  // asked after them, in order, when one is thrown out
};

// The sets of a draw, or why there are none.
struct QuizDraw {
  std::vector<QuizSet> sets;  // options.sets of them; none after a shortfall
  // What the material lacks, with numbers ("The material holds 41 Home Run questions; 20 sets
  // of 3 need 60."), or which set the verse rule left unfilled; empty when the sets are drawn.
  std::string shortfall;
};

// Draws the sets from the questions of the list that are not deleted and lie in the
// material. No two questions of a set, alternates included, share a verse; each set holds the
// level counts asked for; no question is in two sets unless reuse is allowed. The same list,
// options and seed give the same sets on every machine. The options must be within their
// limits (QuizOptionsFault empty).
QuizDraw DrawQuizSets(const QuestionList& list, const QuizOptions& options);
