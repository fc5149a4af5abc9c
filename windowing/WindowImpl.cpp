/*
 * Ties window objects to their Qt widgets. Attach stores the window object's address as a property
 * of its widget, and OwnerOf climbs from a widget through its parents to the nearest such
 * property, so a child control leads to its window. Posted messages arrive at the receiver as Qt
 * events and go on to the same window object.
 */
#include "windowing/WindowImpl.h"

#include <QApplication>
#include <QMainWindow>

#include "windowing/Resources.h"
#include "windowing/WindowStyles.h"

namespace {
constexpr const char* kOwnerProperty = "qvrWindowObject";
}

Qt::WindowFlags WindowFlagsOf(Qt::WindowType type, unsigned style) {
  Qt::WindowFlags flags = type | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

const QWidget* ClientAreaOf(const QWidget* window) {
  if (auto* frame = qobject_cast<const QMainWindow*>(window)) {
    if (frame->centralWidget() != nullptr) return frame->centralWidget();
  }
  return window;
}

QPixmap ProgramImage(std::string_view name) {
  // QPixmap keeps what it loads in its cache, so painting loads no file twice.
  return QPixmap(QString::fromStdString(FindImageResource(name)));
}

QEvent::Type PostedMessageEvent::EventType() {
  // Registered once, on the first call: a second registration would give another number, and
  // event() would not recognise messages that carry the first.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool MessageReceiver::event(QEvent* event) {
  if (event->type() != PostedMessageEvent::EventType()) return QObject::event(event);
  TMessage message = static_cast<PostedMessageEvent*>(event)->message;
  window.Dispatch(message);
  return true;
}

WindowImpl::WindowImpl(TWindow& window) : owner(window), receiver(window) {}

TWindow* WindowImpl::OwnerOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant value = widget->property(kOwnerProperty);
    // Attach stored the address as a void*, so it must be read back as exactly that type.
    if (value.isValid()) return static_cast<TWindow*>(value.value<void*>());
  }
  return nullptr;
}

QWidget* WindowImpl::ParentFor(TWindow* owner) {
  QWidget* parent = owner != nullptr ? owner->Impl().widget.data() : nullptr;
  if (parent == nullptr) parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  return parent;
}

void WindowImpl::Attach(QWidget* newWidget) {
  // The QPointer turns null when Qt deletes the widget, and ParentFor then falls back to the modal
  // or active one.
  widget = newWidget;
  widget->setProperty(kOwnerProperty, QVariant::fromValue(static_cast<void*>(&owner)));
}

TWindow* ActiveWindow() {
  if (qApp == nullptr) return nullptr;
  if (TWindow* window = WindowImpl::OwnerOf(QApplication::activeModalWidget())) return window;
  return WindowImpl::OwnerOf(QApplication::activeWindow());
}
