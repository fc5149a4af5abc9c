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

  // The rule Save gives.
  FieldRule Check(const QuestionFields& record);

 private:
  // Shows the record as the dialog would, its texts whole: the rules stop at a NUL themselves.
  void Show(const QuestionFields& record);

  QuestionInputView input;  // its texts view the record's fields
};

// Fills the reference table from the chapter and verse counts built into the program.
void UseBuiltInReferenceTable();
