/*
 * Lets tests work a dialog as a user would, by sending Qt mouse and key events to its controls.
 * ControlOf turns a control id into its widget, and the other helpers build on it, except
 * PressAltKey, which goes to the focused control, and IsChecked, which asks the dialog by message.
 * A missing or wrong control is recorded as a test failure and the action is skipped, so the test
 * itself runs on.
 */
#include "tests/support/DialogControls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include "windowing/DialogWidget.h"
#include "windowing/TDialog.h"
#include "windowing/WindowImpl.h"

namespace {

// Passing false moves the cursor without selecting, so typed text is added and replaces nothing.
// Controls of other kinds are left as they are.
void MoveCursorToEnd(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->end(false);
  } else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(control)) {
    multiLine->moveCursor(QTextCursor::End);
  }
}

// A key press and release that carry the character only, as an input method delivers it.
void SendCharacter(QWidget* control, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
  QApplication::sendEvent(control, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
  QApplication::sendEvent(control, &release);
}

}  // namespace

// Returns null after recording the failure, so callers have to check the result before using it.
QWidget* ControlOf(const TDialog& dialog, int id) {
  auto* widget = static_cast<DialogWidget*>(dialog.Impl().widget.data());
  QWidget* control = widget != nullptr ? widget->Control(id) : nullptr;
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

void ClickButton(TDialog& dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, id));
  // The cast gives null for a missing control as well, which then reports two failures.
  EXPECT_NE(button, nullptr) << "control " << id << " is no button";
  if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
}

void ClickInto(TDialog& dialog, int id) {
  if (QWidget* control = ControlOf(dialog, id)) QTest::mouseClick(control, Qt::LeftButton);
}

void DoubleClickEntry(TDialog& dialog, int listId, int index) {
  auto* list = qobject_cast<QListView*>(ControlOf(dialog, listId));
  EXPECT_NE(list, nullptr) << "control " << listId << " is no list box";
  if (list == nullptr) return;
  const QModelIndex entry = list->model()->index(index, 0);
  // The entry's rectangle is relative to the viewport, so scrolling has to come first for its
  // centre to lie in the visible part. The clicks go to the viewport for the same reason.
  list->scrollTo(entry);
  const QPoint centre = list->visualRect(entry).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void PressKey(TDialog& dialog, int id, int key, Qt::KeyboardModifiers modifiers) {
  // The key goes straight to this control, whether or not it has the focus.
  if (QWidget* control = ControlOf(dialog, id)) QTest::keyClick(control, static_cast<Qt::Key>(key), modifiers);
}

void PressAltKey(TDialog& dialog, int key) {
  // This is the dialog's own focus child, which Qt remembers even while the window is not active.
  QWidget* focused = dialog.Impl().widget->focusWidget();
  EXPECT_NE(focused, nullptr) << "no control has the focus";
  if (focused != nullptr) QTest::keyClick(focused, static_cast<Qt::Key>(key), Qt::AltModifier);
}

void TypeText(TDialog& dialog, int id, std::string_view text) {
  QWidget* control = ControlOf(dialog, id);
  if (control == nullptr) return;
  MoveCursorToEnd(control);
  // The length is passed along because a string_view need not end in a null character.
  const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // By code point, so a character outside the basic plane goes as one press.
  for (char32_t codePoint : typed.toUcs4()) SendCharacter(control, QString::fromUcs4(&codePoint, 1));
}

bool IsChecked(TDialog& dialog, int id) { return dialog.SendDlgItemMessage(id, BM_GETCHECK) != 0; }
