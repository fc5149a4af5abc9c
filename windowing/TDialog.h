#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "windowing/TWindow.h"

// A dialog built from its template: every control placed in dialog units and found by id.
// The standard responses: control 1 (OK, Enter) closes with IDOK, control 2 (Cancel,
// Escape, the system menu's Close) with IDCANCEL.
class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, std::string_view templateName);
  ~TDialog() override;

  // Runs the dialog modally and returns the result it was closed with.
  int Execute();
  // Ends the modal run with a result.
  void CloseDialog(int result);
  bool IsRunning() const;

  // Sends a button message (BM_GETCHECK, BM_SETCHECK) to a control.
  long SendDlgItemMessage(int id, unsigned message, std::uint32_t wParam = 0,
                          std::int32_t lParam = 0);
  // Text of a control as Windows-1252 bytes, at most maxBytes of them.
  std::string GetDlgItemText(int id, std::size_t maxBytes = std::string::npos) const;
  void SetDlgItemText(int id, std::string_view bytes);
  // Largest number of characters an edit control takes.
  void LimitText(int id, int maxCharacters);

  // Enables or disables a control; a disabled one takes no input, focus or mnemonic.
  void EnableDlgItem(int id, bool enabled);

  void SetFocus(int id);
  // Id of the control that has the keyboard focus, or 0.
  int FocusedControl() const;

  // List box (and combo box) entries, by id; texts are Windows-1252 bytes.
  int AddString(int id, std::string_view text);
  // A list box with a source holds no texts: it asks entryAt for the bytes of each entry it
  // shows or is asked for. It takes no AddString; SetCount adds or takes
  // entries at the end, and EntryRewritten shows a changed entry anew, not selected.
  void SetEntrySource(int id, std::function<std::string(int index)> entryAt);
  void SetCount(int id, int count);
  void EntryRewritten(int id, int index);
  int GetCount(int id) const;
  std::string GetString(int id, int index) const;
  // Selection of a list box.
  int GetSelCount(int id) const;
  bool GetSel(int id, int index) const;
  void SetSel(int id, int index, bool selected);
  // Selects exactly the entries given in ascending order, puts the caret on the first and
  // scrolls it into view; runs of neighbours are selected as one range.
  void SelectEntries(int id, std::span<const int> ascending);
  // Entries first to last have changed: they are shown anew, their selection kept.
  void EntriesRewritten(int id, int first, int last);
  // Selected position of a combo box or single-selection list, -1 for none.
  int GetCurSel(int id) const;
  void SetCurSel(int id, int index);
  // Tab stops of a list box, in dialog units.
  void SetTabStops(int id, std::initializer_list<int> dialogUnits);

  // Horizontal dialog base unit of the dialog's font, in pixels.
  int BaseUnitX() const;

 protected:
  virtual void Ok(TMessage& message);
  virtual void Cancel(TMessage& message);
  void DefChildNotification(TMessage& message) override;
};
