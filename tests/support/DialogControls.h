#pragma once

#include <string_view>

#include <Qt>

class QWidget;
class TDialog;

// The Qt widget of a dialog's control, by id; a missing control fails the test.
QWidget* ControlOf(const TDialog& dialog, int id);

// Clicks a button of a dialog with the mouse.
void ClickButton(TDialog& dialog, int id);
// Clicks into any control of a dialog, at its centre.
void ClickInto(TDialog& dialog, int id);
// Double-clicks a list box entry, scrolled into view first.
void DoubleClickEntry(TDialog& dialog, int listId, int index);
// Sends a key (a Qt::Key) to a control.
void PressKey(TDialog& dialog, int id, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses Alt with a key (a Qt::Key) in the control of a dialog that has the focus.
void PressAltKey(TDialog& dialog, int key);
// Types UTF-8 text at the end of a control's text, one key press per character, whatever
// the character.
void TypeText(TDialog& dialog, int id, std::string_view text);

// Whether a radio button or check box is checked, as the button message reports it.
bool IsChecked(TDialog& dialog, int id);
