#pragma once

#include <cstddef>
#include <vector>

#include "windowing/TDialog.h"

// The Find All dialog: the questions a search found, one entry each (number, reference,
// question text), formatted from the store when shown. Go To, Return or a double-click
// closes it with IDOK on the entry at the caret.
class TFindAllDialog : public TDialog {
 public:
  // found: positions in the question list, in order; at least one.
  TFindAllDialog(TWindow* parent, std::vector<std::size_t> found);

  // The position of the question chosen, once closed with IDOK.
  std::size_t Chosen() const { return chosen; }

 protected:
  void Ok(TMessage& message) override;

 private:
  void FillFoundList();
  void HandleListNotify(TMessage& message);

  std::vector<std::size_t> found;
  std::size_t chosen = 0;
};
