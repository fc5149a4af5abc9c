#pragma once

// Inside the windowing layer only: the Qt side of a window object.

#include <map>
#include <memory>

#include <string_view>

#include <QAction>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "windowing/TWindow.h"

// A posted window message travelling through Qt's event queue.
class PostedMessageEvent : public QEvent {
 public:
  static QEvent::Type EventType();
  explicit PostedMessageEvent(const TMessage& message) : QEvent(EventType()), message(message) {}
  TMessage message;
};

// Receives the posted messages of one window object and dispatches them.
class MessageReceiver : public QObject {
 public:
  explicit MessageReceiver(TWindow& window) : window(window) {}
  bool event(QEvent* event) override;

 private:
  TWindow& window;
};

// The Qt window flags of a window or dialog with the given style: caption, and the system
// menu and the minimize and maximize boxes it asks for.
Qt::WindowFlags WindowFlagsOf(Qt::WindowType type, unsigned style);

// The client area of a window: a frame's own, below its menu bar, or the whole of any
// other window.
const QWidget* ClientAreaOf(const QWidget* window);

// A picture resource (bitmap or icon) by name; a null picture when there is none.
QPixmap ProgramImage(std::string_view name);

struct WindowImpl {
  explicit WindowImpl(TWindow& window);

  TWindow& owner;
  MessageReceiver receiver;
  QPointer<QWidget> widget;
  std::map<unsigned, QAction*> menuItems;
  std::map<unsigned, bool> menuChecks;
  // The application's main window ends the message loop when it closes.
  bool quitWhenClosed = false;

  // The window object that owns a widget, or null.
  static TWindow* OwnerOf(const QWidget* widget);
  // The widget a box or dialog of the owner stands over: the owner's own, or else the modal
  // widget that runs, or else the active window.
  static QWidget* ParentFor(TWindow* owner);
  void Attach(QWidget* newWidget);
  // Handing internals to the window object.
  void DispatchToOwner(TMessage& message) { owner.Dispatch(message); }
  bool OwnerCanClose() { return owner.CanClose(); }
  void OwnerPaint(TPaintContext& context) { owner.Paint(context); }
  void OwnerWindowClass(WindowClass& windowClass) { owner.GetWindowClass(windowClass); }
};
