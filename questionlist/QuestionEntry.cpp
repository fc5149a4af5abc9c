#include "questionlist/QuestionEntry.h"

#include <charconv>
#include <cstdio>

namespace {

// The number right-aligned in five places and a tab.
std::string NumberPart(std::size_t number) {
  char numberText[32];
  std::snprintf(numberText, sizeof numberText, "%5zu\t", number);
  return numberText;
}

}  // namespace

std::string QuestionEntryText(std::size_t number, const QuestionFields& fields) {
  std::string entry = NumberPart(number);
  entry += fields.deleted == kDeletedMark ? "D\t" : "-\t";
  entry += FieldText(fields.question);
  return entry;
}

std::string FoundEntryText(std::size_t number, const QuestionFields& fields) {
  std::string entry = NumberPart(number);
  entry.append(FieldText(fields.reference)).append("\t").append(FieldText(fields.question));
  return entry;
}

QuestionEntryParts SplitQuestionEntry(std::string_view entry) {
  QuestionEntryParts parts;
  const std::size_t firstTab = entry.find('\t');
  parts.numberText = entry.substr(0, firstTab);
  // Without a tab the whole entry counts as the number text, and the mark stays '\0'.
  if (firstTab == std::string_view::npos) return parts;
  std::string_view rest = entry.substr(firstTab + 1);
  if (rest.empty()) return parts;
  parts.mark = rest.front();
  const std::size_t secondTab = rest.find('\t');
  // Later tabs belong to the question text and stay in it.
  if (secondTab != std::string_view::npos) parts.questionText = rest.substr(secondTab + 1);
  return parts;
}

std::int32_t QuestionEntryNumber(std::string_view entry) {
  std::string_view text = SplitQuestionEntry(entry).numberText;
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return -1;
  text.remove_prefix(first);
  std::int32_t number = -1;
  // Parsing accepts no leading blanks, hence the trimming above, and stops at the first non-digit.
  // A number too large for 32 bits gives an error and so -1.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || number < 0) return -1;
  return number;
}
