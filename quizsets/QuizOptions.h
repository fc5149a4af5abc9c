#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The limits of a draw.
inline constexpr int kMaxQuizSets = 500;
inline constexpr int kMaxQuizSetSize = 100;
inline constexpr int kMaxQuizAlternates = 50;

// Single, Double, Triple and Home Run: the level digits "1" to "4".
inline constexpr std::size_t kQuizLevelCount = 4;

// A book (1 to 66) and a chapter. Chapter 0 stands for the whole book: its first chapter at
// the start of the material, its last at the end.
struct ChapterMark {
  int book = 0;
  int chapter = 0;
};

// Where the questions of a draw come from: the whole bank (Ctsm and Othr questions and those
// of no book too), or the chapters from `from` to `to`, inclusive, in book order.
struct QuizMaterial {
  bool wholeBank = true;
  ChapterMark from{1, 0};
  ChapterMark to{66, 0};
};

struct QuizOptions {
  QuizMaterial material;
  int sets = 1;        // 1 to kMaxQuizSets
  int size = 1;        // questions of a set, 1 to kMaxQuizSetSize
  int alternates = 0;  // drawn for a set beyond its questions, of any level, 0 to kMaxQuizAlternates
  // How many of a set's questions have each level, Single to Home Run; the rest of its
  // questions may have any level. They add up to at most size.
  std::array<int, kQuizLevelCount> levels{};
  bool reuse = false;  // whether a question may appear in more than one set
  std::uint64_t seed = 0;
};

// Whether chapter `chapter` of book `book` lies between the ends of the material's chapters;
// the whole bank is not looked at.
bool InMaterialChapters(const QuizMaterial& material, int book, int chapter);

// The first option outside its limits, as a sentence for the user ("The number of sets must
// be from 1 to 500."); empty when every option is within them.
std::string QuizOptionsFault(const QuizOptions& options);

// Reads "BOOK CH" or "BOOK": one of the 66 books by its abbreviation, case ignored ("Matt 5",
// "1 Co 13", "gen"), then an optional chapter. False when the text names no such book or its
// chapter is not a number from 1 to 150.
bool ParseChapterMark(std::string_view text, ChapterMark& mark);

// The material as a printed set's heading names it: "Gen 1 - Ex 40", "Matt - John" for whole
// books, "Whole bank".
std::string MaterialText(const QuizMaterial& material);
