#pragma once

#include <cstdint>
#include <string_view>

#include "windowing/TDialog.h"

// The print request dialog: the range of positions (all, or from one box to the other), the
// print style and the printer setup. It fills its controls when the main window relays
// WM_INITPRINTDIALOG to it, and keeps what OK accepts in ThePrintRequest().
class TPrintDialog : public TDialog {
 public:
  TPrintDialog(TWindow* parent, std::string_view templateName);
  ~TPrintDialog() override;

  // Forgets any printer chosen before, checks "All" and the radio of the current style.
  virtual void InitPrintDialog();

 protected:
  void DefWndProc(TMessage& message) override;

 private:
  void HandleOk(TMessage& message);
  void HandleSetup(TMessage& message);
  // A range box read from its first five characters as a 16-bit number.
  std::int32_t ReadRangeBox(int id) const;
};
