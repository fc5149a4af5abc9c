#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/QuestionColumns.h"
#include "editing/QuestionFieldRules.h"
#include "questions/QuestionFields.h"

enum class TextEncoding { Utf8, Windows1252 };

// What a pass over bytes finds: a byte from 0x80, which UTF-8 does not write alone, and a NUL
// or a Ctrl-Z, which a question file cannot keep (a NUL ends the field, a Ctrl-Z the file when
// the editor reads it).
struct ValueBytes {
  bool ascii = true;
  bool endsField = false;

  // Whether a value of such bytes is taken as it stands.
  bool Plain() const { return ascii && !endsField; }
  // The bytes with more after them.
  void Add(const ValueBytes& more);
};
ValueBytes LookAt(std::string_view bytes);

// How the values of a file are read: in its encoding, each looked at unless the whole file
// is plain.
struct FileBytes {
  TextEncoding encoding = TextEncoding::Utf8;
  ValueBytes bytes;
};

// The texts of a row that had to be converted to Windows-1252, kept for the input that views
// them; reused from row to row.
struct ConvertedTexts {
  std::string reference;
  std::string question;
  std::array<std::string, kAnswerCount> answers;
};

// Shows the values of one row as the edit dialog would show the question the file holds: the
// book from its abbreviation, the level from its digit or name, the texts in Windows-1252,
// and the reference's text after the book's abbreviation and a blank (the whole reference
// when it names no book) as the chapter and verse. The texts view the row or converted; the
// Validate box is left as it is. Gives an empty text when every value fits its field, else
// what is wrong with the first that does not, a reference that names another book than the
// book column among them; nothing is cut. The field rules are left to the caller.
std::string QuestionOfRow(const QuestionRow& row, const FileBytes& file, ConvertedTexts& converted,
                          QuestionInputView& input);

// The column a header names, case ignored.
std::optional<std::size_t> ColumnNamed(std::string_view name);
