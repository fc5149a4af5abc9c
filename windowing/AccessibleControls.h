#pragma once

class QLineEdit;

// What a screen reader learns of the dialog controls where Qt's own accessible interfaces fall
// short: radio buttons that manage their group themselves read as radio buttons, a drop-down
// list is named by its label rather than its value, and a dialog's message line reads as a
// status line that speaks up when it shows a message.
void InstallAccessibleControls();

// Makes a read-only line the dialog's message line; call it before the line is made read-only,
// which is when Qt first asks for its accessible interface.
void MarkMessageLine(QLineEdit& line);
