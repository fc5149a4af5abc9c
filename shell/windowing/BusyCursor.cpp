/*
 * Shows the wait cursor and later puts back the remembered shape. There is one slot, so calls must
 * not nest: a second show would remember Wait.
 */
#include "shell/windowing/BusyCursor.h"

#include "shell/windowing/Cursor.h"

namespace {
CursorShape keptCursor = CursorShape::Arrow;
}

void ShowBusyCursor() {
  keptCursor = CurrentCursor();
  SetCurrentCursor(CursorShape::Wait);
}

void RestoreCursor() { SetCurrentCursor(keptCursor); }
