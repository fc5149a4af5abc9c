#include "quizsets/QuizOptions.h"

#include <climits>
#include <numeric>
#include <utility>

#include "editing/QuestionButtons.h"
#include "reference/BookList.h"
#include "reference/DecimalValue.h"

namespace {

constexpr int kBibleBooks = 66;
constexpr int kMaxChapter = 150;

bool IsBibleBook(int book) { return book >= 1 && book <= kBibleBooks; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

int BibleBookNamed(std::string_view name) {
  for (int book = 1; book <= kBibleBooks; ++book) {
    if (SameLetters(name, BookAbbreviation(book))) return book;
  }
  return kNoBook;
}

std::string MarkText(const ChapterMark& mark) {
  std::string text(BookAbbreviation(mark.book));
  if (mark.chapter > 0) text += ' ' + std::to_string(mark.chapter);
  return text;
}

std::string Limits(std::string_view what, int low, int high) {
  return "The " + std::string(what) + " must be from " + std::to_string(low) + " to " +
         std::to_string(high) + ".";
}

// The last chapter the material reaches in its last book: any, when the whole book is meant.
int LastChapter(const ChapterMark& to) { return to.chapter == 0 ? INT_MAX : to.chapter; }

bool IsValidMark(const ChapterMark& mark) {
  return IsBibleBook(mark.book) && mark.chapter >= 0 && mark.chapter <= kMaxChapter;
}

}  // namespace

bool InMaterialChapters(const QuizMaterial& material, int book, int chapter) {
  return std::pair(material.from.book, material.from.chapter) <= std::pair(book, chapter) &&
         std::pair(book, chapter) <= std::pair(material.to.book, LastChapter(material.to));
}

std::string QuizOptionsFault(const QuizOptions& options) {
  if (options.sets < 1 || options.sets > kMaxQuizSets) {
    return Limits("number of sets", 1, kMaxQuizSets);
  }
  if (options.size < 1 || options.size > kMaxQuizSetSize) {
    return Limits("questions per set", 1, kMaxQuizSetSize);
  }
  if (options.alternates < 0 || options.alternates > kMaxQuizAlternates) {
    return Limits("alternates per set", 0, kMaxQuizAlternates);
  }
  for (std::size_t level = 0; level < kQuizLevelCount; ++level) {
    if (options.levels[level] < 0 || options.levels[level] > kMaxQuizSetSize) {
      return Limits("count of " + std::string(kLevelNames[level]) + " questions", 0,
                    kMaxQuizSetSize);
    }
  }
  const int leveled = std::accumulate(options.levels.begin(), options.levels.end(), 0);
  if (leveled > options.size) {
    return "The level counts add up to " + std::to_string(leveled) + ", more than the " +
           std::to_string(options.size) + " questions of a set.";
  }
  const QuizMaterial& material = options.material;
  if (!material.wholeBank) {
    if (!IsValidMark(material.from) || !IsValidMark(material.to)) {
      return "The material must run from a book and chapter of the Bible to another.";
    }
    if (!InMaterialChapters(material, material.from.book, material.from.chapter)) {
      return "The material ends at " + MarkText(material.to) + ", before it begins at " +
             MarkText(material.from) + ".";
    }
  }
  return {};
}

bool ParseChapterMark(std::string_view text, ChapterMark& mark) {
  text = Trimmed(text);
  std::size_t digits = text.size();
  while (digits > 0 && IsDecimalDigit(text[digits - 1])) --digits;
  const std::string_view name = Trimmed(text.substr(0, digits));
  const std::string_view number = text.substr(digits);
  // "1 Co" ends in no number; "2 Sa" neither; a name alone is a whole book.
  if (number.empty() || name.empty()) {
    const int book = BibleBookNamed(text);
    if (book == kNoBook) return false;
    mark = {book, 0};
    return true;
  }
  const int book = BibleBookNamed(name);
  const int chapter = DecimalValue(number);
  if (book == kNoBook || chapter < 1 || chapter > kMaxChapter) return false;
  mark = {book, chapter};
  return true;
}

std::string MaterialText(const QuizMaterial& material) {
  if (material.wholeBank) return "Whole bank";
  const std::string from = MarkText(material.from);
  const std::string to = MarkText(material.to);
  return from == to ? from : from + " - " + to;
}
