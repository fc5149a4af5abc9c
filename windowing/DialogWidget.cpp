#include "windowing/DialogWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windowing/DialogMnemonics.h"
#include "windowing/DialogTemplate.h"
#include "windowing/DropDownList.h"
#include "windowing/EditTextRules.h"
#include "windowing/ListBoxKeys.h"
#include "windowing/ListBoxView.h"
#include "windowing/StandardIds.h"
#include "windowing/Utf8QString.h"
#include "windowing/WindowImpl.h"
#include "windowing/WindowMessage.h"

namespace {

// Average character width and height of a font, the base of dialog units.
QSize BaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Divides the width of the 52 letters by 52, rounded: 390 pixels give 15 and then 8, for an
  // average of 7.5.
  return QSize((width / 26 + 1) / 2, metrics.height());
}

// A caption as shown: "&" marks the mnemonic, "&&" stands for one ampersand.
QString ShownText(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&Open" becomes "Open" and "R&&D" becomes "R&D". A single ampersand at the very end is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown.append(caption[i]);
  }
  return shown;
}

// Pixels a control needs beside its text: the indicator of a radio button or check box, the
// frame of a push button, the corner of a group frame.
int ExtraWidth(ControlKind kind, const QStyle& style) {
  switch (kind) {
    case ControlKind::RadioButton:
      return style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
             style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2;
    case ControlKind::CheckBox:
      return style.pixelMetric(QStyle::PM_IndicatorWidth) +
             style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
      return 2 * style.pixelMetric(QStyle::PM_ButtonMargin);
    case ControlKind::GroupFrame:
      return 16;
    default:
      return 0;
  }
}

// The horizontal base unit: the font's average character width, widened where a text of the
// template would not fit its control, so that every caption shows whole in any font.
int FittedBaseUnitX(int averageWidth, const DialogTemplate& dialogTemplate, const QFont& font,
                    const QStyle& style) {
  const QFontMetrics metrics(font);
  int base = averageWidth;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    // An icon's text names a resource and an edit's text is not shown, so neither needs room.
    // Skipping widths of zero also keeps the division below from failing.
    if (control.text.empty() || control.width <= 0 || control.kind == ControlKind::Icon ||
        control.kind == ControlKind::Edit) {
      continue;
    }
    const int needed =
        metrics.horizontalAdvance(ShownText(Utf8QString(control.text))) + ExtraWidth(control.kind, style);
    // A control gets width * base / 4 pixels, so this is the smallest base that fits, rounded up.
    // 60 pixels in 32 units need (240 + 31) / 32 = 8, which gives 64 pixels, where 7 would give
    // only 56.
    base = std::max(base, (needed * 4 + control.width - 1) / control.width);
  }
  return base;
}

// Radio buttons and check boxes answer a click anywhere in their rectangle, not only on
// their indicator and caption.
template <class Button>
class WholeAreaButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

// Name of the dynamic property that MakeControl sets on a multi-line edit and eventFilter reads to
// decide who gets Enter.
constexpr const char* kTakesEnterProperty = "qvrTakesEnter";

// Button may be returned only for kinds that MakeControl builds as a QAbstractButton, because
// DialogMnemonics casts and clicks them. Label kinds pass the focus on to a later control.
DialogMnemonics::Role MnemonicRoleOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText:
    case ControlKind::GroupFrame:
      return DialogMnemonics::Role::Label;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      return DialogMnemonics::Role::Button;
    default:
      return DialogMnemonics::Role::Control;
  }
}

bool IsTabStopKind(ControlKind kind) {
  return kind != ControlKind::StaticText && kind != ControlKind::GroupFrame &&
         kind != ControlKind::Icon;
}

}  // namespace

DialogWidget::DialogWidget(WindowImpl& impl, const DialogTemplate& dialogTemplate,
                           QWidget* parent)
    : QDialog(parent), impl(impl), templateX(dialogTemplate.x), templateY(dialogTemplate.y) {
  // Must come before the first ToPixelsX or ToPixelsY call. Only the horizontal unit is widened
  // for the texts; the vertical one stays the font height.
  const QSize units = BaseUnits(font());
  baseUnitX = FittedBaseUnitX(units.width(), dialogTemplate, font(), *style());
  baseUnitY = units.height();

  setWindowTitle(Utf8QString(dialogTemplate.caption));
  setWindowFlags(WindowFlagsOf(Qt::Dialog, dialogTemplate.style));
  const QSize size(ToPixelsX(dialogTemplate.width), ToPixelsY(dialogTemplate.height));
  if (dialogTemplate.style & WS_MAXIMIZEBOX) {
    // A window manager maximizes no window of fixed size; the controls keep their places.
    setMinimumSize(size);
    resize(size);
  } else {
    setFixedSize(size);
  }

  // A child of the dialog, so Qt deletes it together with the dialog.
  auto* mnemonics = new DialogMnemonics(*this);
  int groupStart = 0;
  QWidget* previousTabStop = nullptr;
  std::vector<QWidget*> frames;
  std::vector<QLabel*> pendingLabels;  // labels waiting for the next tab stop
  for (const ControlTemplate& control : dialogTemplate.controls) {
    // Read before the control is appended, so it is the index the control is about to get. In a
    // template whose fourth and seventh controls carry WS_GROUP, the radio buttons after them
    // belong to groups 3 and 6.
    if (control.style & WS_GROUP) groupStart = static_cast<int>(controls.size());
    QWidget* widget = MakeControl(control);
    // A combo box's template height is that of its dropped-down list.
    const int height = control.kind == ControlKind::ComboBox ? widget->sizeHint().height()
                                                             : ToPixelsY(control.height);
    widget->setGeometry(ToPixelsX(control.x), ToPixelsY(control.y), ToPixelsX(control.width), height);
    controls.emplace_back(control.id, widget);
    if (control.kind == ControlKind::RadioButton) radioGroups[widget] = groupStart;
    if (control.kind == ControlKind::GroupFrame) frames.push_back(widget);
    if (IsTabStopKind(control.kind)) {
      // Without WS_TABSTOP the control can still be focused with the mouse, but Tab passes over
      // it.
      widget->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
      if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, widget);
      previousTabStop = widget;
      // A label shows its mnemonic underlined only when it has a buddy.
      for (QLabel* label : pendingLabels) label->setBuddy(widget);
      pendingLabels.clear();
    } else if (control.kind == ControlKind::StaticText) {
      // Several labels in a row get the same buddy, the next control of a tab stop kind. Labels at
      // the end of the template get none.
      pendingLabels.push_back(static_cast<QLabel*>(widget));
    }
    // Comes after MakeControl, which puts the dialog's own filter on edits. Qt runs the filter
    // installed last first, so mnemonics see a key before the Enter handling does.
    mnemonics->Add(*widget, MnemonicRoleOf(control.kind), Utf8QString(control.text));
  }
  // Frames are siblings of the controls they surround. Lowering them once all exist keeps them
  // from covering those controls and taking their clicks.
  for (QWidget* frame : frames) frame->lower();
}

QWidget* DialogWidget::MakeControl(const ControlTemplate& control) {
  const QString text = Utf8QString(control.text);
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::StaticText: {
      auto* label = new QLabel(text, this);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Edit: {
      if (control.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly(control.style & ES_READONLY);
        edit->setTabChangesFocus(true);
        // Without "want return" Enter pushes the default button and Ctrl+Enter breaks the line.
        edit->setProperty(kTakesEnterProperty, (control.style & ES_WANTRETURN) != 0);
        InstallTextRules(*edit);
        edit->installEventFilter(this);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, id] { Notify(id, EN_CHANGE); });
        return edit;
      }
      auto* edit = new QLineEdit(this);
      edit->setReadOnly(control.style & ES_READONLY);
      edit->setMaxLength(32767);
      InstallTextRules(*edit);
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::textChanged, this, [this, id] { Notify(id, EN_CHANGE); });
      return edit;
    }
    case ControlKind::ListBox: {
      auto* list = new ListBoxView(this);
      list->setSelectionMode((control.style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      list->setHorizontalScrollBarPolicy((control.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
      connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
              [this, id] { Notify(id, LBN_SELCHANGE); });
      connect(list, &ListBoxView::doubleClicked, this, [this, id] { Notify(id, LBN_DBLCLK); });
      connect(list, &ListBoxView::ContextMenuAsked, this, [this, id](const QPoint& at) {
        if (closing) return;
        TMessage message{WM_CONTEXTMENU, static_cast<std::uint32_t>(id), PackPoint(at.x(), at.y())};
        impl.DispatchToOwner(message);
      });
      new ListBoxKeys(*list);
      return list;
    }
    case ControlKind::ComboBox: {
      auto* combo = new DropDownList(ToPixelsY(control.height), this);
      connect(combo, &QComboBox::activated, this, [this, id] { Notify(id, LBN_SELCHANGE); });
      return combo;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);
      button->setDefault(control.kind == ControlKind::DefaultPushButton);
      connect(button, &QPushButton::clicked, this, [this, id] { Notify(id, BN_CLICKED); });
      return button;
    }
    case ControlKind::RadioButton: {
      auto* radio = new WholeAreaButton<QRadioButton>(text, this);
      radio->setAutoExclusive(false);
      connect(radio, &QRadioButton::clicked, this, [this, id] {
        ClickRadio(id);
        Notify(id, BN_CLICKED);
      });
      return radio;
    }
    case ControlKind::CheckBox: {
      auto* check = new WholeAreaButton<QCheckBox>(text, this);
      connect(check, &QCheckBox::clicked, this, [this, id] { Notify(id, BN_CLICKED); });
      return check;
    }
    case ControlKind::GroupFrame:
      return new QGroupBox(text, this);
    case ControlKind::Icon: {
      auto* icon = new QLabel(this);
      icon->setPixmap(ProgramImage(control.text));
      return icon;
    }
  }
  return new QWidget(this);
}

// With a repeated id the first control in template order is found; an unknown id gives null.
QWidget* DialogWidget::Control(int id) const {
  for (const auto& [controlId, widget] : controls) {
    if (controlId == id) return widget;
  }
  return nullptr;
}

// Climbs from the widget through its parents, so a child inside a control yields that control's
// id. Gives 0 for null, for the dialog itself and for widgets outside it.
int DialogWidget::IdOf(const QWidget* control) const {
  for (; control != nullptr && control != this; control = control->parentWidget()) {
    for (const auto& [controlId, widget] : controls) {
      if (widget == control) return controlId;
    }
  }
  return 0;
}

void DialogWidget::ClickRadio(int id) {
  QWidget* clicked = Control(id);
  // Without auto-exclusivity a click on the chosen button switches it off, so it is switched on
  // again here. setChecked emits no clicked signal, so this does not come back into ClickRadio.
  static_cast<QAbstractButton*>(clicked)->setChecked(true);
  const int group = radioGroups[clicked];
  for (const auto& [otherGroupWidget, otherGroup] : radioGroups) {
    if (otherGroup == group && otherGroupWidget != clicked) {
      static_cast<QAbstractButton*>(const_cast<QWidget*>(otherGroupWidget))->setChecked(false);
    }
  }
}

DialogWidget::~DialogWidget() {
  // The window object is already gone by now: what the controls say as they go reaches nobody.
  closing = true;
}

void DialogWidget::Notify(int id, unsigned code) {
  if (closing) return;
  TMessage message = ControlNotification(id, code);
  impl.DispatchToOwner(message);
}

void DialogWidget::Finish(int result) {
  QDialog::done(result);
  if (parentWidget() != nullptr) parentWidget()->window()->activateWindow();
}

// QDialog also calls this when the user closes the window from its title bar. Not calling the base
// class keeps the dialog open until Finish is called.
void DialogWidget::reject() { Notify(IDCANCEL, BN_CLICKED); }

// Gets the keys that the focused control left unhandled. Escape and Enter stop here, so QDialog's
// own handling of them never runs.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      Notify(IDCANCEL, BN_CLICKED);
      return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      PressEnter();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void DialogWidget::PressEnter() {
  // Enter pushes the focused button, else the default button, else sends OK.
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
    focused->click();
    return;
  }
  // A disabled default button is passed over, and then IDOK is sent as if there were none.
  for (const auto& entry : controls) {
    auto* button = qobject_cast<QPushButton*>(entry.second);
    if (button != nullptr && button->isDefault() && button->isEnabled()) {
      button->click();
      return;
    }
  }
  Notify(IDOK, BN_CLICKED);
}

bool DialogWidget::event(QEvent* event) {
  // Until the window manager has framed the dialog, X11 places its inside where its frame
  // was to go; once the frame is known it is placed again, from where the owner's client
  // area is by then: the owner shown just before may not have been framed either.
  if (event->type() == QEvent::WindowActivate && awaitingFrame &&
      frameGeometry().size() != size()) {
    awaitingFrame = false;
    if (const std::optional<QPoint> position = TemplatePosition();
        position && frameGeometry().topLeft() != *position) {
      move(*position);
    }
  }
  return QDialog::event(event);
}

std::optional<QPoint> DialogWidget::TemplatePosition() const {
  // Template positions count from the owner's client area, below its menu bar.
  const QWidget* client = ClientAreaOf(parentWidget());
  if (client == nullptr) return std::nullopt;
  return client->mapToGlobal(QPoint(ToPixelsX(templateX), ToPixelsY(templateY)));
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* edit = qobject_cast<QPlainTextEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // An edit with ES_WANTRETURN gets past this and handles Enter itself. For the others the event
    // ends here, so the edit does not break the line a second time.
    if (edit != nullptr && enter && !edit->property(kTakesEnterProperty).toBool()) {
      if (key->modifiers() & Qt::ControlModifier) {
        edit->insertPlainText(QStringLiteral("\n"));
      } else {
        PressEnter();
      }
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    // A watched object that is no widget casts to null, for which IdOf gives 0. The event itself
    // goes on, so the edit takes the focus normally.
    if (const int id = IdOf(qobject_cast<QWidget*>(watched)); id != 0) Notify(id, EN_SETFOCUS);
  }
  return QDialog::eventFilter(watched, event);
}

void DialogWidget::showEvent(QShowEvent* event) {
  if (!placed) {
    placed = true;
    if (const std::optional<QPoint> position = TemplatePosition()) {
      awaitingFrame = true;
      move(*position);
    }
    for (const auto& entry : controls) {
      if (entry.second->focusPolicy() == Qt::StrongFocus && entry.second->isEnabled()) {
        entry.second->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
  QDialog::showEvent(event);
}
