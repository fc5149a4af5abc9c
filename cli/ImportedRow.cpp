#include "cli/ImportedRow.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <strings.h>

#include "codepage/Windows1252Utf8.h"
#include "editing/QuestionButtons.h"
#include "editing/QuestionFieldRules.h"
#include "reference/BookList.h"

namespace {

// The lengths are compared first, so that a name does not match its own beginning and strncasecmp,
// given views that need not end in a NUL, stays within both.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// A level by its button's digit or name, an answer by its letter: the button's place, or
// none for any other value.
std::optional<int> LevelButton(std::string_view value) {
  for (std::size_t i = 0; i < kLevelDigits.size(); ++i) {
    if (value == std::string_view(&kLevelDigits[i], 1) || SameLetters(value, kLevelNames[i])) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

std::optional<int> AnswerButton(std::string_view value) {
  for (std::size_t i = 0; i < kAnswerLetters.size(); ++i) {
    if (SameLetters(value, std::string_view(&kAnswerLetters[i], 1))) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string ColumnFault(Column column, std::string_view what) {
  return "column \"" + std::string(kColumnNames[ColumnIndex(column)]) + "\": " + std::string(what);
}

// The value in Windows-1252, fitting a field of width, viewed in text; a fault text when it
// does not fit.
std::string SetText(std::string_view& text, std::size_t width, Column column,
                    std::string_view value, const FileBytes& file, std::string& converted) {
  const ValueBytes look = file.bytes.Plain() ? file.bytes : LookAt(value);
  const TextEncoding encoding = file.encoding;
  text = value;
  // ASCII is the same in both encodings.
  if (encoding == TextEncoding::Utf8 && !look.ascii) {
    Windows1252Conversion conversion = ToWindows1252(value);
    if (conversion.unmapped) {
      return ColumnFault(column, "character " + std::to_string(conversion.position) + ", " +
                                     CodePointName(*conversion.unmapped) +
                                     ", has no Windows-1252 form");
    }
    converted = std::move(conversion.bytes);
    text = converted;
  }
  // NUL and Ctrl-Z are ASCII: the converted bytes hold them where the value does. The field
  // rules refuse the other characters a file cannot hold.
  if (look.endsField) {
    const auto at = std::ranges::find_if(text, [](char c) { return c == '\0' || c == '\x1a'; });
    return ColumnFault(column, "character " + CodePointName(static_cast<unsigned char>(*at)) +
                                   " cannot be kept in a question file");
  }
  if (text.size() > width - 1) {
    return ColumnFault(column, std::to_string(text.size()) + " characters, more than the " +
                                   std::to_string(width - 1) + " that fit");
  }
  return {};
}

// Whether the reference begins with the book's abbreviation and a blank, case ignored.
bool BeginsWithBook(std::string_view reference, int book) {
  const std::string_view abbreviation = BookList[book - 1];
  return reference.size() > abbreviation.size() && reference[abbreviation.size()] == ' ' &&
         SameLetters(reference.substr(0, abbreviation.size()), abbreviation);
}

// The reference's text after the book's abbreviation and a blank, or the whole reference
// when it begins with no abbreviation; a fault text when it begins with another book's.
std::string SplitReference(int book, std::string_view reference, std::string_view& chapterVerse) {
  chapterVerse = reference;
  if (book == kNoBook) return {};
  if (BeginsWithBook(reference, book)) {
    chapterVerse = reference.substr(BookList[book - 1].size() + 1);
    return {};
  }
  for (int named = 1; named <= static_cast<int>(BookList.size()); ++named) {
    if (BeginsWithBook(reference, named)) {
      return ColumnFault(Column::Reference, "\"" + std::string(reference) + "\" names " +
                                                std::string(BookList[named - 1]) +
                                                " where the book column names " +
                                                std::string(BookList[book - 1]));
    }
  }
  return {};
}

}  // namespace

ValueBytes LookAt(std::string_view bytes) {
  unsigned char high = 0;
  unsigned char ends = 0;
  const auto look = [&high, &ends](char c) {
    high |= static_cast<unsigned char>(c) & 0x80;
    ends |= (c == '\0') | (c == '\x1a');
  };
  // A block of a file goes through here as well as a value: chunks with no exit inside one
  // make a loop the compiler widens.
  constexpr std::size_t kChunk = 16;
  std::size_t at = 0;
  for (; at + kChunk <= bytes.size(); at += kChunk) {
    for (std::size_t i = 0; i < kChunk; ++i) look(bytes[at + i]);
  }
  for (; at < bytes.size(); ++at) look(bytes[at]);
  return {high == 0, ends != 0};
}

void ValueBytes::Add(const ValueBytes& more) {
  ascii = ascii && more.ascii;
  endsField = endsField || more.endsField;
}

std::optional<std::size_t> ColumnNamed(std::string_view name) {
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (SameLetters(name, kColumnNames[column])) return column;
  }
  return std::nullopt;
}

std::string QuestionOfRow(const QuestionRow& row, const FileBytes& file, ConvertedTexts& converted,
                          QuestionInputView& input) {
  const auto value = [&row](Column column) -> std::string_view { return row[ColumnIndex(column)]; };
  const int book = BookNumberOf(value(Column::Book));
  input.bookPosition = book != kNoBook ? std::optional<int>(book - 1) : std::nullopt;
  const std::optional<int> level = LevelButton(value(Column::Level));
  input.level = level ? std::optional<int>(*level + 1) : std::nullopt;
  input.correctAnswer = AnswerButton(value(Column::Answer));

  std::string_view reference;
  std::string fault = SetText(reference, kReferenceWidth, Column::Reference,
                              value(Column::Reference), file, converted.reference);
  if (fault.empty()) fault = SplitReference(book, reference, input.chapterVerse);
  if (fault.empty() && input.chapterVerse.size() > kSavedChapterVerseLength) {
    fault = ColumnFault(Column::Reference, "chapter and verse longer than " +
                                               std::to_string(kSavedChapterVerseLength) +
                                               " characters");
  }
  if (fault.empty()) {
    fault = SetText(input.question, kQuestionWidth, Column::Question, value(Column::Question),
                    file, converted.question);
  }
  for (std::size_t i = 0; i < kAnswerCount && fault.empty(); ++i) {
    const auto column = static_cast<Column>(ColumnIndex(Column::AnswerA) + i);
    fault = SetText(input.answers[i], kAnswerTextWidth, column, value(column), file,
                    converted.answers[i]);
  }
  if (!fault.empty()) return fault;

  const std::string_view deleted = value(Column::Deleted);
  input.deleted = SameLetters(deleted, "Y");
  if (!input.deleted && !deleted.empty() && !SameLetters(deleted, "N")) {
    return ColumnFault(Column::Deleted, "\"" + std::string(deleted) + "\" is neither Y nor N");
  }
  return {};
}
