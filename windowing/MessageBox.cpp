#include "windowing/MessageBox.h"

#include <vector>

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "windowing/WindowImpl.h"

namespace {

MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & kMessageIconMask) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A box sizes itself to its text; a short text under a longer title would leave the window
// manager too little room for the title. Window managers draw titles in a bold font, beside
// an icon and the title-bar buttons.
void WidenForTitle(QMessageBox& box) {
  QFont titleFont = box.font();
  titleFont.setBold(true);
  // Four title-bar heights allow for the icon and the buttons: a height of 24 adds 96 to the width
  // of the title.
  const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + buttons;
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  // An empty spacer in a new row across all columns forces the width through the layout.
  // QMessageBox works out its own size when shown, so a plain resize would not last. The layout
  // takes ownership of the spacer.
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  layout->rowCount(), 0, 1, layout->columnCount());
}

int RunBox(const MessageBoxRequest& request) {
  if (Responder()) return Responder()(request);
  if (qApp == nullptr) return IDCANCEL;

  QWidget* parent = WindowImpl::ParentFor(request.owner);
  QMessageBox box(IconOf(request.style), QString::fromUtf8(request.title),
                  QString::fromUtf8(request.text), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  struct Choice { QMessageBox::StandardButton button; int result; };
  std::vector<Choice> choices = {{QMessageBox::Ok, IDOK}};
  if ((request.style & kMessageButtonsMask) == MB_YESNO) {
    choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
  } else if ((request.style & kMessageButtonsMask) == MB_YESNOCANCEL) {
    choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
  }
  for (const Choice& choice : choices) box.addButton(choice.button);
  box.setDefaultButton(choices.front().button);
  WidenForTitle(box);
  const auto pressed = box.exec();
  for (const Choice& choice : choices) {
    if (choice.button == pressed) return choice.result;
  }
  return ClosedMessageAnswer(request.style);
}

}  // namespace

int ShowMessageBox(TWindow* owner, std::string_view text, std::string_view title, unsigned style) {
  return RunBox({owner, std::string(text), std::string(title), style, MessageBoxKind::Program});
}

int ShowPlainMessageBox(TWindow* owner, std::string_view text, std::string_view title,
                        unsigned style) {
  return RunBox({owner, std::string(text), std::string(title), style, MessageBoxKind::Plain});
}

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }
