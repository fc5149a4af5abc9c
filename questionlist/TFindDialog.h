#pragma once

#include <functional>

#include "questions/QuestionMatch.h"
#include "windowing/TDialog.h"

// The Find dialog: what to look for and where. Find Next runs the search and stays open; Find
// All closes it with kFindAllResult; Close and Escape close it with IDCANCEL.
class TFindDialog : public TDialog {
 public:
  // The criteria are shown at first and take what the controls say on Find Next and Find All.
  TFindDialog(TWindow* parent, MatchCriteria& criteria, std::function<void()> findNext);

 private:
  void ShowCriteria();
  void ReadCriteria();
  void HandleFindNext();
  void HandleFindAll();

  MatchCriteria& criteria;
  std::function<void()> findNext;
};
