/*
 * Catches Alt+letter by filtering the events of the dialog and of each added control. A press
 * arrives first as a ShortcutOverride, which is only accepted, and then as a KeyPress, which moves
 * the focus or clicks. The index in entries stands for the place in the dialog, both for finding
 * the next match and for handing on from a label, so controls must be added in template order.
 */
#include "windowing/DialogMnemonics.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

bool CanTakeFocus(const QWidget& control) {
  // isVisibleTo the window also holds while the dialog itself is not shown yet. Controls with
  // ClickFocus, those without a tab stop, are passed over.
  return control.isEnabled() && control.isVisibleTo(control.window()) &&
         control.focusPolicy() == Qt::StrongFocus;
}

}  // namespace

DialogMnemonics::DialogMnemonics(QWidget& dialog) : QObject(&dialog), dialog(dialog) {
  dialog.installEventFilter(this);
}

void DialogMnemonics::Add(QWidget& control, Role role, const QString& caption) {
  // "&Name" gives Alt+N, and key() drops the modifier, leaving the plain N that a key event
  // reports.
  const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
  const int key = mnemonic.isEmpty() ? 0 : mnemonic[0].key();
  entries.push_back({&control, role, key});
  control.installEventFilter(this);
}

int DialogMnemonics::MnemonicKey(const QKeyEvent& event) {
  // Shift and the keypad flag do not matter, but Ctrl or Meta held with Alt makes it a different
  // key combination.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
    return 0;
  }
  return event.key();
}

std::vector<std::size_t> DialogMnemonics::EntriesWith(int key) const {
  std::vector<std::size_t> matches;
  // Entries without a mnemonic hold 0 as well, so without this check any ordinary key would match
  // them all.
  if (key == 0) return matches;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].key == key && entries[i].control->isEnabled()) matches.push_back(i);
  }
  return matches;
}

bool DialogMnemonics::eventFilter(QObject* watched, QEvent* event) {
  const bool override = event->type() == QEvent::ShortcutOverride;
  if (!override && event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto& keyEvent = *static_cast<QKeyEvent*>(event);
  const int key = MnemonicKey(keyEvent);
  if (const std::vector<std::size_t> matches = EntriesWith(key); !matches.empty()) {
    // Accepting the override keeps Qt's shortcut map out; the key press then comes here.
    event->accept();
    // Acting on the override too would carry out one press twice.
    if (!override) Activate(matches);
    return true;
  }
  // Alt with a letter of no control types nothing, in an edit neither.
  if (!override && key != 0 && !keyEvent.text().isEmpty() && keyEvent.text()[0].isPrint()) return true;
  return QObject::eventFilter(watched, event);
}

int DialogMnemonics::FocusedEntry() const {
  const QWidget* focused = dialog.focusWidget();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The focus may sit in a child widget inside the control, which still counts as that control.
    if (entries[i].control == focused || entries[i].control->isAncestorOf(focused)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QWidget* DialogMnemonics::NextTabStop(std::size_t after) const {
  // Does not wrap: a label with no tab stop after it leads nowhere, and the press is swallowed
  // without effect.
  for (std::size_t i = after + 1; i < entries.size(); ++i) {
    if (entries[i].role != Role::Label && CanTakeFocus(*entries[i].control)) return entries[i].control;
  }
  return nullptr;
}

void DialogMnemonics::Activate(const std::vector<std::size_t>& matches) {
  // The first match after the focused control, from the top again past the end.
  const int focused = FocusedEntry();
  // With matches 2, 5 and 9 and the focus on 5 the choice is 9; with the focus on 9 no later match
  // exists and it stays at 2. No focused entry gives -1, so the first match wins.
  std::size_t chosen = matches.front();
  for (std::size_t match : matches) {
    if (static_cast<int>(match) > focused) {
      chosen = match;
      break;
    }
  }
  const Entry& entry = entries[chosen];
  QWidget* target = entry.role == Role::Label ? NextTabStop(chosen) : entry.control;
  if (target == nullptr) return;
  target->setFocus(Qt::ShortcutFocusReason);
  // Disabled controls were left out of the matches, so they do not count as sharing the letter.
  // The cast relies on Role::Button being given to QAbstractButton widgets only.
  if (entry.role == Role::Button && matches.size() == 1) {
    static_cast<QAbstractButton*>(entry.control)->click();
  }
}
