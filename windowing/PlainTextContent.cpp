/*
 * Takes the document's raw text, where Qt marks breaks with Unicode separators, and turns both
 * kinds into newlines.
 */
#include "windowing/PlainTextContent.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString PlainTextContent(const QPlainTextEdit& edit) {
  QString text = edit.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}
