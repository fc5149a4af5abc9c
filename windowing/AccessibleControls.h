#pragma once

// What a screen reader learns of the dialog controls where Qt's own accessible interfaces fall
// short: a drop-down list is named by its label rather than its value.
void InstallAccessibleControls();
