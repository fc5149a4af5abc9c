/*
 * Gives a top-level window object its Qt window. The constructor asks the owner for its window
 * class and turns the style bits into Qt flags; afterwards paint and close events go back to the
 * owner through WindowImpl. The TPaintContext functions here draw with the painter that the client
 * area opens for each paint event.
 */
#include "shell/windowing/FrameWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include "shell/windowing/Resources.h"
#include "shell/windowing/TPaintContext.h"
#include "shell/windowing/WindowImpl.h"
#include "shell/windowing/WindowStyles.h"

// Carries the Qt painter behind TPaintContext, so that window objects can paint without using Qt
// themselves.
struct PaintContextImpl {
  QPainter& painter;
};

namespace {

QColor BackgroundColor(SystemColor color) {
  // The classic desktop colour; Linux desktops have no system colour of their own for it.
  return color == SystemColor::Desktop ? QColor(0x00, 0x80, 0x80) : QColor(Qt::white);
}

// The client area: erased with the class background, then painted by the window object.
class ClientArea : public QWidget {
 public:
  ClientArea(WindowImpl& impl, QColor background) : impl(impl), background(background) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), background);
    // Painter and context live only for this event, so the owner must not keep the context after
    // OwnerPaint returns.
    PaintContextImpl contextImpl{painter};
    TPaintContext context(contextImpl);
    impl.OwnerPaint(context);
  }

 private:
  WindowImpl& impl;
  QColor background;
};

}  // namespace

FrameWidget::FrameWidget(WindowImpl& impl, unsigned style)
    : impl(impl), sizable((style & WS_THICKFRAME) != 0) {
  // Filled by the owner before the widgets are built, as both the icon and the background depend
  // on it.
  WindowClass windowClass;
  impl.OwnerWindowClass(windowClass);
  if (!windowClass.iconName.empty()) {
    setWindowIcon(QIcon(QString::fromStdString(FindImageResource(windowClass.iconName))));
  }
  // The main window takes ownership of the client area and deletes it.
  setCentralWidget(new ClientArea(impl, BackgroundColor(windowClass.background)));

  // CustomizeWindowHint switches off Qt's default title bar buttons, so only those asked for by
  // the style bits below appear.
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // The owner decides, which for the main window includes the question about unsaved changes. A
  // refusal ignores the event, and the window stays open.
  if (impl.OwnerCanClose()) {
    event->accept();
    // Only a window flagged for it ends the application; others just close.
    if (impl.quitWhenClosed) QCoreApplication::quit();
  } else {
    event->ignore();
  }
}

void FrameWidget::changeEvent(QEvent* event) {
  // Without a sizing border the user cannot drag the size, yet maximizing still works.
  if (event->type() == QEvent::WindowStateChange && !sizable) {
    if (isMaximized()) {
      // setFixedSize has set both the minimum and the maximum, so both must be lifted for the
      // window to fill the screen.
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!isMinimized()) {
      // Back in the normal state, the present size is pinned again. The minimized state is left
      // out, so the limits stay as they were.
      setFixedSize(size());
    }
  }
  QMainWindow::changeEvent(event);
}

int TPaintContext::ImageWidth(std::string_view name) const {
  // The pixmap is loaded anew on each call; one that cannot be loaded is null and has width 0.
  return QPixmap(QString::fromStdString(FindImageResource(name))).width();
}

int TPaintContext::ImageHeight(std::string_view name) const {
  return QPixmap(QString::fromStdString(FindImageResource(name))).height();
}

void TPaintContext::DrawImage(std::string_view name, int x, int y) {
  impl.painter.drawPixmap(x, y, QPixmap(QString::fromStdString(FindImageResource(name))));
}
