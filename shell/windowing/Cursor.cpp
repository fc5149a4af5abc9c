/*
 * Remembers the current cursor shape and mirrors it in Qt's application-wide override cursor.
 */
#include "shell/windowing/Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
CursorShape current = CursorShape::Arrow;
}

CursorShape CurrentCursor() { return current; }

void SetCurrentCursor(CursorShape shape) {
  current = shape;
  // Before the Qt application exists, only the shape is remembered.
  if (qGuiApp == nullptr) return;
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  // The loop above has emptied the override stack, so it never holds more than one entry.
  if (shape == CursorShape::Wait) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
