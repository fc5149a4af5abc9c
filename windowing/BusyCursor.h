#pragma once

// Shows the wait cursor and keeps the cursor it replaces in one program-wide slot.
// A second call before RestoreCursor keeps the wait cursor itself.
void ShowBusyCursor();
// Shows the cursor kept in the slot.
void RestoreCursor();
