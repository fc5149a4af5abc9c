/*
 * Counts questions one at a time and groups them by folded text in a map. Add raises the counters
 * and files the line number under the text; Duplicates only reads the map, so it can be asked at
 * any point. The folding buffer is a member reused by each Add.
 */
#include "cli/QuestionTally.h"

#include <algorithm>
#include <locale>

#include "cli/Windows1252Utf8.h"

namespace {

constexpr int kLastOldTestamentBook = 39;  // Mal
constexpr int kLastNewTestamentBook = 66;  // Rev

// Lower case by the C library's Unicode tables, runs of blanks as one, none at either end.
void Fold(std::string_view text, const std::ctype<wchar_t>& letters, std::wstring& folded) {
  folded.clear();
  bool blank = false;
  for (const char c : text) {
    const auto character = static_cast<wchar_t>(Windows1252CodePoint(static_cast<unsigned char>(c)));
    if (letters.is(std::ctype_base::space, character)) {
      // The blank is only remembered here and written before the next character, so "  A  b "
      // folds to "a b".
      blank = !folded.empty();
      continue;
    }
    if (blank) folded += L' ';
    blank = false;
    folded += letters.tolower(character);
  }
}

const std::ctype<wchar_t>& UnicodeLetters() {
  // Static because the facet returned is a reference into this locale. Without C.UTF-8 on the
  // system the classic locale stands in.
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

// The button's slot of a one-character field, or the last slot, after the buttons', for any
// other value.
template <std::size_t N>
std::size_t SlotOf(const std::array<char, N>& values, const char* field) {
  // With the four level digits, "3" gives slot 2, while "7" or an empty field gives slot 4.
  return static_cast<std::size_t>(ButtonOf(values, field).value_or(static_cast<int>(N)));
}

}  // namespace

void QuestionTally::Add(const QuestionFields& question, std::size_t line) {
  ++questions;
  if (question.deleted == kDeletedMark) ++deleted;
  const int book = BookNumberFromField(FieldText(question.book));
  ++books[static_cast<std::size_t>(book)];
  if (book >= 1 && book <= kLastOldTestamentBook) {
    ++oldTestament;
  } else if (book > kLastOldTestamentBook && book <= kLastNewTestamentBook) {
    ++newTestament;
  } else {
    ++otherBooks;
  }
  ++levels[SlotOf(kLevelDigits, question.level)];
  ++answers[SlotOf(kAnswerLetters, question.answer)];

  Fold(FieldText(question.question), UnicodeLetters(), folded);
  // A question without text has been counted above but never joins a group.
  if (folded.empty()) return;
  // The key is copied only for a new text; a later question adds its line and leaves the first
  // one's spelling.
  auto [seen, added] = texts.try_emplace(folded);
  if (added) AppendUtf8(FieldText(question.question), seen->second.question);
  seen->second.lines.push_back(line);
}

std::vector<QuestionTally::Duplicate> QuestionTally::Duplicates() const {
  std::vector<Duplicate> duplicates;
  for (const auto& [text, seen] : texts) {
    if (seen.lines.size() > 1) duplicates.push_back(seen);
  }
  // The map is in order of text, the result in order of first line.
  std::ranges::sort(duplicates, {}, [](const Duplicate& d) { return d.lines.front(); });
  return duplicates;
}
