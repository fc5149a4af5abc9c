/*
 * Holds edit controls to Windows-1252 text in two ways: a single-line edit refuses bad input
 * through a validator, while a multi-line edit is corrected after each change. The limit of a
 * multi-line edit is kept as a dynamic property on the widget itself, where the change handler
 * looks it up.
 */
#include "windowing/EditTextRules.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "windowing/PlainTextContent.h"
#include "windowing/Windows1252.h"

namespace {

constexpr const char* kLimitProperty = "qvrLimit";

class Windows1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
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

// Puts the text back within the rules after a change, keeping the cursor where it was.
void KeepWithinRules(QPlainTextEdit& edit) {
  const QString text = PlainTextContent(edit);
  QString kept = HasWindows1252Form(text) ? text : WithoutForeignCharacters(text);
  const QVariant limit = edit.property(kLimitProperty);
  if (limit.isValid() && kept.size() > limit.toInt()) kept.truncate(limit.toInt());
  // This return ends the recursion: setPlainText below emits textChanged, which calls this
  // function again once the rules are installed.
  if (kept == text) return;
  const int position = edit.textCursor().position();
  edit.setPlainText(kept);
  QTextCursor cursor = edit.textCursor();
  // The text may now be shorter than the old position: with 10 characters cut to 8, a cursor at 10
  // goes to 8.
  cursor.setPosition(std::min(position, static_cast<int>(kept.size())));
  edit.setTextCursor(cursor);
}

}  // namespace

// The edit is the validator's parent and deletes it.
void InstallTextRules(QLineEdit& edit) { edit.setValidator(new Windows1252Validator(&edit)); }

void InstallTextRules(QPlainTextEdit& edit) {
  QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&edit] { KeepWithinRules(edit); });
}

void LimitPlainText(QPlainTextEdit& edit, int maxCharacters) {
  edit.setProperty(kLimitProperty, maxCharacters);
  KeepWithinRules(edit);
}
