#pragma once

#include <cstddef>

#include "windowing/TDialog.h"

// The Go To Question dialog: a question number of the list. OK takes a number the list
// holds and closes with IDOK; any other text gets a message and the dialog stays.
class TGoToDialog : public TDialog {
 public:
  TGoToDialog(TWindow* parent, std::size_t questionCount);

  // The number taken by OK.
  std::size_t Number() const { return number; }

 protected:
  void Ok(TMessage& message) override;

 private:
  std::size_t questionCount;
  std::size_t number = 0;
};
