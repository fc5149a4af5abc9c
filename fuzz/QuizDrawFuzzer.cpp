// A quiz draw from a bank of any lines, under options taken from the input's first bytes.
// Every set of a draw keeps every rule, a shortfall draws nothing, and the same input draws
// the same sets again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "questions/QuestionLineReader.h"
#include "questions/QuestionList.h"
#include "quizsets/QuestionVerses.h"
#include "quizsets/QuizDraw.h"
#include "tests/quizsets/QuizDrawRules.h"

namespace {

// The option bytes: sets, size, alternates, four level counts, flags, four material bytes and
// eight of seed.
constexpr std::size_t kOptionBytes = 20;
constexpr std::uint8_t kReuseFlag = 1;
constexpr std::uint8_t kRangeFlag = 2;
constexpr std::uint8_t kDeletedFlag = 4;  // a line that starts with 'Y' is marked deleted

QuizOptions OptionsOf(const std::uint8_t* bytes) {
  QuizOptions options;
  options.sets = 1 + bytes[0] % 6;
  options.size = 1 + bytes[1] % 8;
  options.alternates = bytes[2] % 4;
  int left = options.size;
  for (std::size_t level = 0; level < kQuizLevelCount; ++level) {
    options.levels[level] = std::min<int>(left, bytes[3 + level] % 4);
    left -= options.levels[level];
  }
  options.reuse = (bytes[7] & kReuseFlag) != 0;
  if ((bytes[7] & kRangeFlag) != 0) {
    options.material = {false, {1 + bytes[8] % 66, bytes[9] % 10}, {1 + bytes[10] % 66, bytes[11] % 10}};
  }
  std::memcpy(&options.seed, bytes + 12, sizeof options.seed);
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kOptionBytes) return -1;
  const QuizOptions options = OptionsOf(data);
  if (!QuizOptionsFault(options).empty()) return -1;
  const bool markDeleted = (data[7] & kDeletedFlag) != 0;

  QuestionList list;
  std::string_view rest(reinterpret_cast<const char*>(data) + kOptionBytes, size - kOptionBytes);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    QuestionFields question;
    ParseQuestionLine(rest.substr(0, end), question);
    if (markDeleted && rest.front() == 'Y') question.deleted = kDeletedMark;
    const QuestionVerses verses = VersesOf(question);
    Require(!verses.known || verses.first <= verses.last, "a question's verses run forwards");
    list.AppendQuestion(question);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }

  const QuizDraw draw = DrawQuizSets(list, options);
  Require(draw.sets.empty() != draw.shortfall.empty(), "a draw gives sets or a shortfall");
  if (draw.sets.empty()) return 0;
  const std::string broken = BrokenQuizRule(list, options, draw);
  Require(broken.empty(), "every set keeps every rule, but not " + broken);
  const QuizDraw again = DrawQuizSets(list, options);
  for (std::size_t set = 0; set < draw.sets.size(); ++set) {
    Require(again.sets[set].questions == draw.sets[set].questions &&
                again.sets[set].alternates == draw.sets[set].alternates,
            "the same input draws the same sets");
  }
  return 0;
}
