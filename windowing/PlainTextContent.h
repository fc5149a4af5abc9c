#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line edit exactly as typed, line breaks as "\n". Qt's own plain-text
// reading turns a no-break space into a plain one, which would change a byte of the file.
QString PlainTextContent(const QPlainTextEdit& edit);
