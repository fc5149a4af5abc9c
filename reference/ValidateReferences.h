#pragma once

// Validate References: on at start, never saved; presets the edit dialog's Validate box.
extern bool ValidateReferencesOn;

enum class MenuMark { Unchecked, Checked };

// The check mark of one menu item, as the main window shows it.
class MenuCheck {
 public:
  virtual ~MenuCheck() = default;
  virtual MenuMark Mark() const = 0;
  virtual void SetMark(MenuMark mark) = 0;
};

// Validate References: gives the item the opposite mark and flips ValidateReferencesOn.
void ToggleValidateReferences(MenuCheck& item);
