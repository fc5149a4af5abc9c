#include "windowing/VerseTextWidget.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 320;
constexpr int kGap = 8;

}  // namespace

VerseTextWidget::VerseTextWidget(QWidget& dialog)
    : QWidget(&dialog, Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint |
                           Qt::CustomizeWindowHint),
      dialog(dialog),
      reference(new QLabel(this)),
      bibles(new QComboBox(this)),
      text(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("Verse Text"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Clicks choose a Bible or scroll the text, and the keys stay with the dialog.
  for (QWidget* control : {static_cast<QWidget*>(bibles), static_cast<QWidget*>(text)}) {
    control->setFocusPolicy(Qt::NoFocus);
  }
  reference->setTextFormat(Qt::PlainText);
  text->setReadOnly(true);
  auto* top = new QHBoxLayout;
  top->addWidget(reference, 1);
  top->addWidget(bibles);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(text, 1);
  connect(bibles, &QComboBox::activated, this, [this](int position) {
    if (bibleChosen) bibleChosen(position);
  });
  dialog.installEventFilter(this);
  qApp->installEventFilter(this);
}

bool VerseTextWidget::eventFilter(QObject* watched, QEvent* event) {
  // A click into the dialog has the window manager raise it with the windows it stands over.
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == &dialog) {
    raise();
  }
  if (watched == &dialog) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
        if (dialog.isVisible()) {
          PlaceBesideDialog();
          show();
          // Not activated, it would stay under the windows the dialog stands over.
          raise();
        }
        break;
      case QEvent::Hide:
        hide();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void VerseTextWidget::PlaceBesideDialog() {
  const QRect beside = dialog.frameGeometry();
  // The window manager's frame, once there is one, is counted in.
  const QSize frame = frameGeometry().size() - size();
  resize(kWidth, std::max(beside.height() - frame.height(), minimumSizeHint().height()));
  const QSize outer = size() + frame;
  const QScreen* screen = dialog.screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : beside;
  QPoint at(beside.right() + 1 + kGap, beside.top());
  if (at.x() + outer.width() - 1 > room.right()) {
    at.setX(beside.left() - kGap - outer.width());
    if (at.x() < room.left()) at = QPoint(beside.left(), beside.bottom() + 1 + kGap);
  }
  move(at);
}
