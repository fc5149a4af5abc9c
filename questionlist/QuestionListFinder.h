#pragma once

#include <cstddef>

#include "questions/QuestionMatch.h"
#include "questions/QuestionSearch.h"

class TDialog;
class TWindow;

// Find, Find Next, Find All and Go To over the question list box of a list dialog, whose
// entry i shows question i. What was found is selected alone, with the caret on it.
class QuestionListFinder {
 public:
  explicit QuestionListFinder(TDialog& list);

  // Opens the Find dialog.
  void Find();
  // Repeats the last search from the caret; without one, opens the Find dialog.
  void FindNext(SearchDirection direction);
  // Opens the Go To Question dialog.
  void GoTo();
  // Whether there is a last search to repeat.
  bool Searched() const { return searched; }

 private:
  // Selects the next match from the caret, or says there is none; messages go over owner.
  void SearchFromCaret(SearchDirection direction, TWindow* owner);
  void FindAll();
  void ShowNoMatch(TWindow* owner);
  void Select(std::size_t position);

  TDialog& list;
  MatchCriteria criteria;
  bool searched = false;
};
