/*
 * Saves the current shape before setting the wait shape; the other order would save the wait
 * shape.
 */
#include "windowing/BusyCursor.h"

#include "windowing/Cursor.h"

namespace {
CursorShape keptCursor = CursorShape::Arrow;
}

void ShowBusyCursor() {
  keptCursor = CurrentCursor();
  SetCurrentCursor(CursorShape::Wait);
}

void RestoreCursor() { SetCurrentCursor(keptCursor); }
