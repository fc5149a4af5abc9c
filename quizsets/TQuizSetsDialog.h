#pragma once

#include <optional>
#include <string_view>

#include "quizsets/QuizDraw.h"
#include "windowing/TDialog.h"

// The quiz sets dialog: the material, the counts and the seed of a draw from the open
// questions. Print and Save Sets each draw the sets and print or save them; the dialog stays
// open after either, and the seed it shows makes the same draw again. Close ends it.
class TQuizSetsDialog : public TDialog {
 public:
  explicit TQuizSetsDialog(TWindow* parent);

 private:
  void HandleWholeBank(TMessage& message);
  void HandlePrint(TMessage& message);
  void HandleSaveSets(TMessage& message);
  // The material controls take input only while the whole bank is not chosen.
  void EnableMaterial();

  enum class EmptyBox { NotANumber, Zero };
  // A box read as a whole number, or nothing after a message that it holds none.
  std::optional<int> ReadBox(int id, std::string_view name, EmptyBox empty);
  // Shows that the box of that name holds no whole number, and puts the focus there.
  void RefuseBox(int id, std::string_view name);
  // The options of the boxes, within their limits, an empty seed box given a seed of its
  // own; false after a message about them.
  bool ReadOptions(QuizOptions& options);
  // The sets of the options read from the boxes; nothing after a message about the options
  // or about what the material lacks.
  std::optional<QuizDraw> DrawFromBoxes(QuizOptions& options);
};
