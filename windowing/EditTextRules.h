#pragma once

class QLineEdit;
class QPlainTextEdit;

// Edit controls take only characters that have a Windows-1252 form, and no more characters
// than their limit.
void InstallTextRules(QLineEdit& edit);
void InstallTextRules(QPlainTextEdit& edit);
// A multi-line edit has no limit of its own; this one holds from now on.
void LimitPlainText(QPlainTextEdit& edit, int maxCharacters);
