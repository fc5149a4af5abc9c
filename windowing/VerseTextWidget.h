#pragma once

// Inside the windowing layer only: the Qt window of TVerseTextWindow.

#include <functional>

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;

// A tool window over a dialog's widget that follows the dialog and does not activate.
class VerseTextWidget : public QWidget {
 public:
  explicit VerseTextWidget(QWidget& dialog);

  QLabel& Reference() const { return *reference; }
  QComboBox& Bibles() const { return *bibles; }
  QPlainTextEdit& Text() const { return *text; }
  std::function<void(int)> bibleChosen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Right of the dialog when the screen has room, else left of it, else below it.
  void PlaceBesideDialog();

  QWidget& dialog;
  QLabel* reference;
  QComboBox* bibles;
  QPlainTextEdit* text;
};
