#include "tests/quizsets/QuizDrawRules.h"

#include <array>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "editing/QuestionButtons.h"
#include "quizsets/QuestionVerses.h"

namespace {

bool InMaterial(const QuizMaterial& material, const QuestionFields& question) {
  if (material.wholeBank) return true;
  const QuestionVerses verses = VersesOf(question);
  const int chapter = FirstChapter(verses);
  const int to = material.to.chapter == 0 ? INT_MAX : material.to.chapter;
  return verses.known &&
         std::pair(material.from.book, material.from.chapter) <= std::pair(verses.book, chapter) &&
         std::pair(verses.book, chapter) <= std::pair(material.to.book, to);
}

std::string At(std::size_t set, std::uint32_t position) {
  return " (set " + std::to_string(set + 1) + ", position " + std::to_string(position) + ")";
}

}  // namespace

std::string BrokenQuizRule(const QuestionList& list, const QuizOptions& options,
                           const QuizDraw& draw) {
  if (draw.sets.size() != static_cast<std::size_t>(options.sets)) return "the number of sets";
  std::set<std::uint32_t> everUsed;
  for (std::size_t s = 0; s < draw.sets.size(); ++s) {
    const QuizSet& set = draw.sets[s];
    if (set.questions.size() != static_cast<std::size_t>(options.size) ||
        set.alternates.size() != static_cast<std::size_t>(options.alternates)) {
      return "the size of set " + std::to_string(s + 1);
    }
    std::array<int, kQuizLevelCount> levels{};
    for (const std::uint32_t position : set.questions) {
      if (const auto level = ButtonOf(kLevelDigits, list.QuestionAt(position).level)) {
        ++levels[static_cast<std::size_t>(*level)];
      }
    }
    for (std::size_t level = 0; level < kQuizLevelCount; ++level) {
      if (levels[level] < options.levels[level]) {
        return "the count of " + std::string(kLevelNames[level]) + " in set " +
               std::to_string(s + 1);
      }
    }
    std::vector<std::uint32_t> all = set.questions;
    all.insert(all.end(), set.alternates.begin(), set.alternates.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] >= list.QuestionCount()) return "a position past the list" + At(s, all[i]);
      const TQVREDataObj& question = list.QuestionAt(all[i]);
      if (question.deleted == kDeletedMark) return "a deleted question" + At(s, all[i]);
      if (!InMaterial(options.material, question)) return "the material" + At(s, all[i]);
      for (std::size_t j = 0; j < i; ++j) {
        if (all[i] == all[j]) return "a question twice in a set" + At(s, all[i]);
        if (ShareAVerse(VersesOf(question), VersesOf(list.QuestionAt(all[j])))) {
          return "two questions on one verse" + At(s, all[i]);
        }
      }
      if (!options.reuse && !everUsed.insert(all[i]).second) return "reuse" + At(s, all[i]);
    }
  }
  return {};
}
