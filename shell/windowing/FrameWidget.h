#pragma once

#include <QMainWindow>

struct WindowImpl;

// The Qt window of a top-level window object: menu bar, painted client area, close check.
class FrameWidget : public QMainWindow {
 public:
  FrameWidget(WindowImpl& impl, unsigned style);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  WindowImpl& impl;
  bool sizable;
};
