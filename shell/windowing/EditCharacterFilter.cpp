/*
 * Keeps text without a Windows-1252 form out of edit controls. A line edit refuses it through a
 * validator before it is entered; a plain text edit takes no validator, so its text is cleaned
 * after each change.
 */
#include "shell/windowing/EditCharacterFilter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "shell/windowing/PlainTextContent.h"
#include "shell/windowing/Windows1252.h"

namespace {

class Windows1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // Never Intermediate: the line edit rejects an Invalid change at once and keeps its old text.
    return HasWindows1252Form(input) ? Acceptable : Invalid;
  }
};

QString WithoutForeignCharacters(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    if (HasWindows1252Form(QString(c))) kept.append(c);
  }
  return kept;
}

}  // namespace

// setValidator does not take ownership; the edit as parent deletes the validator.
void InstallCharacterFilter(QLineEdit& edit) { edit.setValidator(new Windows1252Validator(&edit)); }

void InstallCharacterFilter(QPlainTextEdit& edit) {
  QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&edit] {
    const QString text = PlainTextContent(edit);
    // Also ends the recursion: setPlainText below emits textChanged again, and that second call
    // finds only allowed characters.
    if (HasWindows1252Form(text)) return;
    QTextCursor cursor = edit.textCursor();
    // Read before setPlainText, which moves the cursor to the start.
    const int position = cursor.position();
    const QString kept = WithoutForeignCharacters(text);
    edit.setPlainText(kept);
    cursor = edit.textCursor();
    // The text may have become shorter: position 5 in a text cut to 3 characters becomes 3.
    cursor.setPosition(std::min(position, static_cast<int>(kept.size())));
    edit.setTextCursor(cursor);
  });
}
