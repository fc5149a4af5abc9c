#include "quizsets/QuizDraw.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "editing/QuestionButtons.h"
#include "questions/QuestionList.h"
#include "quizsets/QuestionVerses.h"
#include "quizsets/QuizRandom.h"

namespace {

// A pool for each level, Single to Home Run, then one for questions of no level the rules
// know, which fill only the places of any level.
constexpr std::size_t kPoolCount = kQuizLevelCount + 1;
// How often a set is drawn anew, with other choices, when the verse rule leaves a place empty.
constexpr int kSetAttempts = 20;

// The positions of a level's questions in the material. The first `used` are in sets already;
// the rest may still be drawn, in any order.
struct Pool {
  std::vector<std::uint32_t> items;
  std::size_t used = 0;
  std::size_t Left() const { return items.size() - used; }
};
using Pools = std::array<Pool, kPoolCount>;
using PoolCounts = std::array<std::size_t, kPoolCount>;

bool InMaterial(const QuizMaterial& material, const QuestionVerses& verses) {
  return verses.known && InMaterialChapters(material, verses.book, FirstChapter(verses));
}

Pools PoolsOf(const QuestionList& list, const QuizMaterial& material) {
  Pools pools;
  std::uint32_t position = 0;
  for (const TQVREDataObj& question : list) {
    const std::uint32_t at = position++;
    if (question.deleted == kDeletedMark) continue;
    if (!material.wholeBank && !InMaterial(material, VersesOf(question))) continue;
    const std::optional<int> level = ButtonOf(kLevelDigits, question.level);
    pools[level ? static_cast<std::size_t>(*level) : kQuizLevelCount].items.push_back(at);
  }
  return pools;
}

// "20 sets of 3 need 60", "1 set of 3 needs 3"; with reuse "each set needs 3".
std::string Need(const QuizOptions& options, const std::string& each, std::size_t perSet) {
  if (options.reuse) return "each set needs " + std::to_string(perSet);
  const auto sets = static_cast<std::size_t>(options.sets);
  if (sets == 1) return "1 set of " + each + " needs " + std::to_string(perSet);
  return std::to_string(sets) + " sets of " + each + " need " + std::to_string(sets * perSet);
}

std::string Holds(std::size_t count, std::string_view kind) {
  return "The material holds " + std::to_string(count) + " " + std::string(kind) +
         (count == 1 ? "question; " : "questions; ");
}

// What the material lacks for the options, counted before anything is drawn; empty when it
// holds enough of every kind.
std::string CountShortfall(const Pools& pools, const QuizOptions& options) {
  const std::size_t sets = options.reuse ? 1 : static_cast<std::size_t>(options.sets);
  for (std::size_t level = 0; level < kQuizLevelCount; ++level) {
    const auto perSet = static_cast<std::size_t>(options.levels[level]);
    const std::size_t held = pools[level].items.size();
    if (held < sets * perSet) {
      return Holds(held, std::string(kLevelNames[level]) + " ") +
             Need(options, std::to_string(perSet), perSet) + ".";
    }
  }
  std::size_t held = 0;
  for (const Pool& pool : pools) held += pool.items.size();
  const auto perSet = static_cast<std::size_t>(options.size + options.alternates);
  if (held < sets * perSet) {
    const std::string alternates =
        options.alternates == 0 ? ""
        : " and " + std::to_string(options.alternates) +
              (options.alternates == 1 ? " alternate" : " alternates");
    return Holds(held, "") + Need(options, std::to_string(options.size) + alternates, perSet) + ".";
  }
  return {};
}

// A set as it is drawn: its positions and the verses they are on.
struct SetInDrawing {
  std::vector<std::uint32_t> positions;
  std::vector<QuestionVerses> verses;
};

// Draws a question of the pool that shares no verse with the set's; false when each one left
// shares one. Questions passed over stay in the pool.
bool DrawFrom(Pool& pool, const QuestionList& list, QuizRandom& random, SetInDrawing& set) {
  std::vector<std::uint32_t>& items = pool.items;
  for (std::size_t next = pool.used; next < items.size(); ++next) {
    const auto choices = static_cast<std::uint32_t>(items.size() - next);
    std::swap(items[next], items[next + random.Below(choices)]);
    QuestionVerses verses = VersesOf(list.QuestionAt(items[next]));
    if (std::any_of(set.verses.begin(), set.verses.end(),
                    [&verses](const QuestionVerses& other) { return ShareAVerse(verses, other); })) {
      continue;
    }
    std::swap(items[next], items[pool.used]);
    set.positions.push_back(items[pool.used++]);
    set.verses.push_back(verses);
    return true;
  }
  return false;
}

// Draws a question of any level, leaving in each pool the questions that later sets need of
// its level; each question open to the draw is equally likely to be tried first.
bool DrawAnyLevel(Pools& pools, const PoolCounts& reserved, const QuestionList& list,
                  QuizRandom& random, SetInDrawing& set) {
  PoolCounts open{};
  for (std::size_t pool = 0; pool < kPoolCount; ++pool) {
    open[pool] = pools[pool].Left() > reserved[pool] ? pools[pool].Left() - reserved[pool] : 0;
  }
  for (;;) {
    const std::size_t total = std::accumulate(open.begin(), open.end(), std::size_t{0});
    if (total == 0) return false;
    std::size_t pick = random.Below(static_cast<std::uint32_t>(total));
    std::size_t pool = 0;
    while (pick >= open[pool]) pick -= open[pool++];
    if (DrawFrom(pools[pool], list, random, set)) return true;
    open[pool] = 0;
  }
}

// What a set could not be filled with: a level, Single to Home Run, or a place of any level.
constexpr int kSetFilled = -1;
constexpr int kAnyLevelPlace = static_cast<int>(kQuizLevelCount);

std::string UnfilledSet(int set, const QuizOptions& options, int shortOf) {
  const std::string question =
      shortOf == kAnyLevelPlace
          ? "question"
          : std::string(kLevelNames[static_cast<std::size_t>(shortOf)]) + " question";
  return "Set " + std::to_string(set) + " of " + std::to_string(options.sets) +
         " could not be filled: each " + question +
         " left shares a verse with another question of the set.";
}

// Fills the set's places, Home Run down to Single, then those of any level and the
// alternates: a bank holds the fewest of the higher levels, and a set's first draws have the
// most verses open. Gives kSetFilled, or what ran short.
int DrawSet(Pools& pools, const PoolCounts& reserved, const QuestionList& list,
            const QuizOptions& options, QuizRandom& random, SetInDrawing& set) {
  for (std::size_t level = kQuizLevelCount; level-- > 0;) {
    for (int i = 0; i < options.levels[level]; ++i) {
      if (!DrawFrom(pools[level], list, random, set)) return static_cast<int>(level);
    }
  }
  const int leveled = std::accumulate(options.levels.begin(), options.levels.end(), 0);
  for (int i = leveled; i < options.size + options.alternates; ++i) {
    if (!DrawAnyLevel(pools, reserved, list, random, set)) return kAnyLevelPlace;
  }
  return kSetFilled;
}

}  // namespace

QuizDraw DrawQuizSets(const QuestionList& list, const QuizOptions& options) {
  QuizDraw draw;
  Pools pools = PoolsOf(list, options.material);
  draw.shortfall = CountShortfall(pools, options);
  if (!draw.shortfall.empty()) return draw;

  QuizRandom random(options.seed);
  draw.sets.reserve(static_cast<std::size_t>(options.sets));
  for (int number = 1; number <= options.sets; ++number) {
    // Later sets keep what they need of each level unless every set draws from the whole pool.
    PoolCounts reserved{};
    PoolCounts start{};
    for (std::size_t pool = 0; pool < kPoolCount; ++pool) {
      if (options.reuse) {
        pools[pool].used = 0;
      } else if (pool < kQuizLevelCount) {
        reserved[pool] = static_cast<std::size_t>(options.sets - number) *
                         static_cast<std::size_t>(options.levels[pool]);
      }
      start[pool] = pools[pool].used;
    }
    SetInDrawing set;
    int shortOf = kSetFilled;
    for (int attempt = 0; attempt < kSetAttempts; ++attempt) {
      for (std::size_t pool = 0; pool < kPoolCount; ++pool) pools[pool].used = start[pool];
      set = {};
      shortOf = DrawSet(pools, reserved, list, options, random, set);
      if (shortOf == kSetFilled) break;
    }
    if (shortOf != kSetFilled) {
      draw.sets.clear();
      draw.shortfall = UnfilledSet(number, options, shortOf);
      return draw;
    }
    // The levels were drawn in turn; the set asks them mixed.
    const auto size = static_cast<std::uint32_t>(options.size);
    for (std::uint32_t i = size; i > 1; --i) {
      std::swap(set.positions[i - 1], set.positions[random.Below(i)]);
    }
    QuizSet& drawn = draw.sets.emplace_back();
    drawn.questions.assign(set.positions.begin(), set.positions.begin() + size);
    drawn.alternates.assign(set.positions.begin() + size, set.positions.end());
  }
  return draw;
}
