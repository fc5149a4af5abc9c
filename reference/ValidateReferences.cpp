/*
 * Flips the menu mark and the flag separately; they agree only if they started so.
 */
#include "reference/ValidateReferences.h"

bool ValidateReferencesOn = true;

void ToggleValidateReferences(MenuCheck& item) {
  item.SetMark(item.Mark() == MenuMark::Checked ? MenuMark::Unchecked : MenuMark::Checked);
  ValidateReferencesOn = !ValidateReferencesOn;
}
