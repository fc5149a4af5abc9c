#pragma once

#include <QMainWindow>

struct WindowImpl;

// The Qt window of a top-level window object: menu bar, painted client area, close check.
class FrameWidget : public QMainWindow {
 public:
  FrameWidget(WindowImpl& impl, unsigned style);

  // Shows the window with the given outer size, its window manager's frame included.
  void ShowWithOuterSize(QSize outer);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FitOuterSize();

  WindowImpl& impl;
  QSize outerSize;
  bool outerSizeFitted = false;
};
