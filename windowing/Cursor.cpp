#include "windowing/Cursor.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>

namespace {

CursorShape current = CursorShape::Arrow;

void ApplyToScreen(CursorShape shape) {
  if (qGuiApp == nullptr) return;
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  if (shape == CursorShape::Wait) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

// A cursor set by the program lasts until the mouse moves again, when the window's own
// arrow comes back. So a wait cursor shows while the program is busy and never outlives the
// work it stood for, however the show and restore calls were paired.
class MouseMoveWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && current != CursorShape::Arrow) {
      current = CursorShape::Arrow;
      ApplyToScreen(current);
    }
    return QObject::eventFilter(watched, event);
  }
};

void WatchMouseMoves() {
  static MouseMoveWatcher* watcher = nullptr;
  if (watcher != nullptr || qGuiApp == nullptr) return;
  watcher = new MouseMoveWatcher();
  watcher->setParent(qGuiApp);
  qGuiApp->installEventFilter(watcher);
}

}  // namespace

CursorShape CurrentCursor() { return current; }

void SetCurrentCursor(CursorShape shape) {
  current = shape;
  WatchMouseMoves();
  ApplyToScreen(shape);
}
