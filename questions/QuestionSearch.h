#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class QuestionList;
class QuestionMatcher;

enum class SearchDirection { Forward, Backward };

// A start before every position: the search begins at the first question, or at the last
// going backward.
inline constexpr std::size_t kSearchFromEdge = static_cast<std::size_t>(-1);

// The first question that matches after from (before it, going backward), past the end on
// from the other end; from itself is looked at last. None when no question matches.
std::optional<std::size_t> FindNextQuestion(const QuestionList& questions, const QuestionMatcher& matcher,
                                            std::size_t from, SearchDirection direction);

// The positions of every question that matches, in list order.
std::vector<std::size_t> FindAllQuestions(const QuestionList& questions, const QuestionMatcher& matcher);
