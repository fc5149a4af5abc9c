#pragma once

class QLineEdit;
class QPlainTextEdit;

// Makes an edit control refuse characters that have no Windows-1252 form.
void InstallCharacterFilter(QLineEdit& edit);
void InstallCharacterFilter(QPlainTextEdit& edit);
