#include "windowing/FrameWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include "windowing/TPaintContext.h"
#include "windowing/WindowImpl.h"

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
    PaintContextImpl contextImpl{painter};
    TPaintContext context(contextImpl);
    impl.OwnerPaint(context);
  }

 private:
  WindowImpl& impl;
  QColor background;
};

}  // namespace

// An X11 window manager maximizes no window of fixed size, so a window without a sizing
// border still gets one: keeping the maximize box working matters more.
FrameWidget::FrameWidget(WindowImpl& impl, unsigned style) : impl(impl) {
  WindowClass windowClass;
  impl.OwnerWindowClass(windowClass);
  if (!windowClass.iconName.empty()) {
    setWindowIcon(QIcon(ProgramImage(windowClass.iconName)));
  }
  setCentralWidget(new ClientArea(impl, BackgroundColor(windowClass.background)));

  setWindowFlags(WindowFlagsOf(Qt::Window, style));
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  if (impl.OwnerCanClose()) {
    event->accept();
    if (impl.quitWhenClosed) QCoreApplication::quit();
  } else {
    event->ignore();
  }
}

void FrameWidget::ShowWithOuterSize(QSize outer) {
  outerSize = outer;
  resize(outer);
  show();
  FitOuterSize();
}

bool FrameWidget::event(QEvent* event) {
  // The window manager's frame is known once it has framed the window, which moves it; a
  // modal box shown at start keeps the window from being activated until the box closes.
  if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) FitOuterSize();
  return QMainWindow::event(event);
}

void FrameWidget::FitOuterSize() {
  const QSize frame = frameGeometry().size() - size();
  if (outerSizeFitted || frame.isEmpty()) return;
  outerSizeFitted = true;
  resize(outerSize - frame);
}

int TPaintContext::ImageWidth(std::string_view name) const {
  return ProgramImage(name).width();
}

int TPaintContext::ImageHeight(std::string_view name) const {
  return ProgramImage(name).height();
}

void TPaintContext::DrawImage(std::string_view name, int x, int y) {
  impl.painter.drawPixmap(x, y, ProgramImage(name));
}
