#pragma once

#include <cstddef>
#include <vector>

#include <QObject>

class QKeyEvent;
class QString;
class QWidget;

// Alt+letter in a dialog, as the old dialog manager had it: the press goes to the next
// control after the focused one, in template order, whose caption has that mnemonic. A
// label or group frame hands the focus on to the first tab stop after it; a button takes
// the focus, and is also pressed when no other control shares its letter. The keys are
// caught before Qt's own shortcuts and before the focused control, so they work from
// every control, a multi-line edit included.
class DialogMnemonics : public QObject {
 public:
  explicit DialogMnemonics(QWidget& dialog);

  enum class Role { Control, Label, Button };
  // Adds the next control of the template; its caption may hold a mnemonic.
  void Add(QWidget& control, Role role, const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QWidget* control;
    Role role;
    int key;  // 0 for none
  };
  // The mnemonic key that an Alt+letter press stands for, or 0.
  static int MnemonicKey(const QKeyEvent& event);
  // The enabled entries whose mnemonic is that key, in template order.
  std::vector<std::size_t> EntriesWith(int key) const;
  void Activate(const std::vector<std::size_t>& matches);
  int FocusedEntry() const;
  QWidget* NextTabStop(std::size_t after) const;

  QWidget& dialog;
  std::vector<Entry> entries;
};
