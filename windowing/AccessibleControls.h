#pragma once

// What a screen reader learns of the dialog controls where Qt's own accessible interfaces fall
// short: radio buttons that manage their group themselves read as radio buttons, and a
// drop-down list is named by its label rather than its value.
void InstallAccessibleControls();
