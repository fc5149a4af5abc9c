#include "cli/ImportedRow.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include <strings.h>

#include "cli/Windows1252Utf8.h"
#include "editing/QuestionButtons.h"
#include "editing/QuestionFieldRules.h"
#include "reference/BookList.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// A level by its button's digit or name, an answer by its letter: the field's value, or
// empty for any other.
std::string_view LevelDigit(std::string_view value) {
  for (std::size_t i = 0; i < kLevelDigits.size(); ++i) {
    const std::string_view digit(&kLevelDigits[i], 1);
    if (value == digit || SameLetters(value, kLevelNames[i])) return digit;
  }
  return {};
}

std::string_view AnswerLetter(std::string_view value) {
  for (const char& letter : kAnswerLetters) {
    if (SameLetters(value, std::string_view(&letter, 1))) return std::string_view(&letter, 1);
  }
  return {};
}

std::string ColumnFault(Column column, std::string_view what) {
  return "column \"" + std::string(kColumnNames[ColumnIndex(column)]) + "\": " + std::string(what);
}

// The value in Windows-1252, fitting a field of width N; a fault text when it does not.
template <std::size_t N>
std::string SetText(char (&field)[N], Column column, std::string_view value,
                    TextEncoding encoding) {
  std::string bytes(value);
  if (encoding == TextEncoding::Utf8) {
    Windows1252Conversion converted = ToWindows1252(value);
    if (converted.unmapped) {
      return ColumnFault(column, "character " + std::to_string(converted.position) + ", " +
                                     CodePointName(*converted.unmapped) +
                                     ", has no Windows-1252 form");
    }
    bytes = std::move(converted.bytes);
  }
  // A Ctrl-Z ends the file when the editor reads it, a NUL ends the field; the field rules
  // refuse the other characters a file cannot hold.
  // A loop, not find_first_of, which looks each byte up with a call of its own.
  const auto ends = [](char c) { return c == '\0' || c == '\x1a'; };
  if (const auto at = std::ranges::find_if(bytes, ends); at != bytes.end()) {
    const std::size_t stop = static_cast<std::size_t>(at - bytes.begin());
    return ColumnFault(column, "character " + CodePointName(static_cast<unsigned char>(bytes[stop])) +
                                   " cannot be kept in a question file");
  }
  if (bytes.size() > N - 1) {
    return ColumnFault(column, std::to_string(bytes.size()) + " characters, more than the " +
                                   std::to_string(N - 1) + " that fit");
  }
  SetField(field, bytes);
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

std::optional<std::size_t> ColumnNamed(std::string_view name) {
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (SameLetters(name, kColumnNames[column])) return column;
  }
  return std::nullopt;
}

std::string QuestionOfRow(const QuestionRow& row, TextEncoding encoding, QuestionFields& record,
                          std::string_view& chapterVerse) {
  const auto value = [&row](Column column) -> std::string_view { return row[ColumnIndex(column)]; };
  record = QuestionFields{};

  const int book = BookNumberOf(value(Column::Book));
  if (book != kNoBook) SetField(record.book, BookFieldText(book));
  SetField(record.level, LevelDigit(value(Column::Level)));
  SetField(record.answer, AnswerLetter(value(Column::Answer)));

  std::string fault = SetText(record.reference, Column::Reference, value(Column::Reference), encoding);
  if (fault.empty()) fault = SplitReference(book, FieldText(record.reference), chapterVerse);
  if (fault.empty() && chapterVerse.size() > kSavedChapterVerseLength) {
    fault = ColumnFault(Column::Reference, "chapter and verse longer than " +
                                               std::to_string(kSavedChapterVerseLength) +
                                               " characters");
  }
  if (fault.empty()) {
    fault = SetText(record.question, Column::Question, value(Column::Question), encoding);
  }
  for (std::size_t i = 0; i < kAnswerCount && fault.empty(); ++i) {
    const auto column = static_cast<Column>(ColumnIndex(Column::AnswerA) + i);
    fault = SetText(record.answers[i], column, value(column), encoding);
  }
  if (!fault.empty()) return fault;

  const std::string_view deleted = value(Column::Deleted);
  if (SameLetters(deleted, "Y")) {
    record.deleted = kDeletedMark;
  } else if (!deleted.empty() && !SameLetters(deleted, "N")) {
    return ColumnFault(Column::Deleted, "\"" + std::string(deleted) + "\" is neither Y nor N");
  }
  return {};
}
