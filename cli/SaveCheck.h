#pragma once

#include <string_view>

#include "editing/FieldRule.h"
#include "editing/QuestionFieldRules.h"
#include "questions/QuestionFields.h"

enum class Validation { Off, On };

// The edit dialog's Save for a question opened in it and saved unchanged: the dialog shows
// the record's fields (the chapter and verse taken out of the reference), the Validate box
// as given, and Save applies the field rules to what it shows.
class SaveCheck {
 public:
  explicit SaveCheck(Validation validation);

  // The rule Save gives with chapterVerse shown as the chapter and verse, in place of what
  // the dialog takes out of the reference; saved then holds the question as Save would store
  // it.
  FieldRule Check(const QuestionFields& record, std::string_view chapterVerse,
                  QuestionFields& saved);
  // The rule alone, nothing copied.
  FieldRule Check(const QuestionFields& record);

 private:
  // How the question and answers are shown: measured to their NUL, or whole, since the rules
  // stop at a NUL themselves; only a copy of them needs them measured.
  enum class Fields { Measured, Whole };
  // Shows the record as the dialog would.
  void Show(const QuestionFields& record, Fields fields);

  QuestionInputView input;  // its texts view the record's fields
};

// Fills the reference table from the chapter and verse counts built into the program.
void UseBuiltInReferenceTable();
