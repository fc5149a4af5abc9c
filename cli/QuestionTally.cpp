#include "cli/QuestionTally.h"

#include <algorithm>
#include <locale>
#include <stdexcept>
#include <string_view>

#include "codepage/Windows1252Characters.h"
#include "codepage/Windows1252Utf8.h"

namespace {

constexpr int kLastOldTestamentBook = 39;  // Mal
constexpr int kLastNewTestamentBook = 66;  // Rev

// How each Windows-1252 byte folds: its lower case by the C library's Unicode tables, or a
// blank.
struct FoldTable {
  std::array<char32_t, 256> lower{};
  std::array<bool, 256> blank{};
};

const FoldTable& Folds() {
  static const FoldTable table = [] {
    std::locale locale = std::locale::classic();
    try {
      locale = std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
    }
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(locale);
    FoldTable folds;
    for (unsigned byte = 0; byte < 256; ++byte) {
      const auto character = static_cast<wchar_t>(Windows1252Character(static_cast<unsigned char>(byte)));
      folds.blank[byte] = letters.is(std::ctype_base::space, character);
      folds.lower[byte] = static_cast<char32_t>(letters.tolower(character));
    }
    return folds;
  }();
  return table;
}

// Two hashes of the text lower-cased, runs of blanks as one and none at either end: FNV-1a
// and a multiplicative one over the folded characters. Both are 0 for a text that folds to
// nothing.
void HashFolded(std::string_view text, std::uint64_t& hash, std::uint64_t& check) {
  const FoldTable& folds = Folds();
  hash = 0;
  check = 0;
  bool started = false;
  bool blank = false;
  const auto add = [&](char32_t character) {
    if (!started) {
      hash = 0xcbf29ce484222325u;
      check = 0x9e3779b97f4a7c15u;
      started = true;
    }
    hash = (hash ^ character) * 0x100000001b3u;
    check = (check + character + 1) * 0xff51afd7ed558ccdu;
    check ^= check >> 29;
  };
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (folds.blank[byte]) {
      blank = started;
      continue;
    }
    if (blank) add(U' ');
    blank = false;
    add(folds.lower[byte]);
  }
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

  Seen text{0, 0, line};
  HashFolded(FieldText(question.question), text.hash, text.check);
  if (text.hash != 0 || text.check != 0) seen.push_back(text);
}

bool QuestionTally::GroupDuplicates() {
  // Lines come in order, so a stable sort keeps each text's lines in order.
  std::ranges::stable_sort(seen, [](const Seen& a, const Seen& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.check < b.check;
  });
  groups.clear();
  for (std::size_t begin = 0; begin < seen.size();) {
    std::size_t end = begin + 1;
    while (end < seen.size() && seen[end].hash == seen[begin].hash &&
           seen[end].check == seen[begin].check) {
      ++end;
    }
    if (end - begin > 1) groups.push_back({begin, end, {}});
    begin = end;
  }
  std::ranges::sort(groups, {}, [this](const Group& g) { return seen[g.begin].line; });
  named = 0;
  return !groups.empty();
}

void QuestionTally::Name(const QuestionFields& question, std::size_t line) {
  if (named < groups.size() && seen[groups[named].begin].line == line) {
    AppendUtf8(FieldText(question.question), groups[named].question);
    ++named;
  }
}

std::vector<QuestionTally::Duplicate> QuestionTally::Duplicates() const {
  std::vector<Duplicate> duplicates;
  duplicates.reserve(groups.size());
  for (const Group& group : groups) {
    Duplicate& duplicate = duplicates.emplace_back();
    duplicate.question = group.question;
    duplicate.lines.reserve(group.end - group.begin);
    for (std::size_t at = group.begin; at < group.end; ++at) duplicate.lines.push_back(seen[at].line);
  }
  return duplicates;
}
