#include "questions/QuestionSearch.h"

#include "questions/QuestionList.h"
#include "questions/QuestionMatch.h"

std::optional<std::size_t> FindNextQuestion(const QuestionList& questions, const QuestionMatcher& matcher,
                                            std::size_t from, SearchDirection direction) {
  const std::size_t count = questions.QuestionCount();
  if (count == 0) return std::nullopt;
  if (from >= count) from = direction == SearchDirection::Forward ? count - 1 : 0;
  // A step of count - 1 goes back one place, modulo count.
  const std::size_t step = direction == SearchDirection::Forward ? 1 : count - 1;
  std::size_t position = from;
  for (std::size_t looked = 0; looked < count; ++looked) {
    position += step;
    if (position >= count) position -= count;
    if (matcher.Matches(questions.QuestionAt(position))) return position;
  }
  return std::nullopt;
}

std::vector<std::size_t> FindAllQuestions(const QuestionList& questions, const QuestionMatcher& matcher) {
  std::vector<std::size_t> found;
  std::size_t position = 0;
  for (const TQVREDataObj& question : questions) {
    if (matcher.Matches(question)) found.push_back(position);
    ++position;
  }
  return found;
}
