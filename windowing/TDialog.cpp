#include "windowing/TDialog.h"

#include <utility>

#include <QAbstractButton>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "windowing/DialogTemplate.h"
#include "windowing/DialogWidget.h"
#include "windowing/EditTextRules.h"
#include "windowing/ListBoxModel.h"
#include "windowing/ListBoxView.h"
#include "windowing/PlainTextContent.h"
#include "windowing/Resources.h"
#include "windowing/StandardIds.h"
#include "windowing/TabStopDelegate.h"
#include "windowing/WindowImpl.h"
#include "windowing/Windows1252.h"

namespace {

// A dialog object has its widget from construction to destruction.
DialogWidget& WidgetOf(const TWindow& window) {
  // The static cast relies on the constructor having attached a DialogWidget; no other kind of
  // widget may be attached to a dialog.
  return *static_cast<DialogWidget*>(window.Impl().widget.data());
}

// The control of that id when it is of that kind, else null.
template <class Control>
Control* ControlOf(const TWindow& window, int id) {
  return qobject_cast<Control*>(WidgetOf(window).Control(id));
}

ListBoxView* ListOf(const TWindow& window, int id) { return ControlOf<ListBoxView>(window, id); }
// The entries of a list box, or null when the control is none.
ListBoxModel* EntriesOf(const TWindow& window, int id) {
  ListBoxView* list = ListOf(window, id);
  return list != nullptr ? &list->Entries() : nullptr;
}
QComboBox* ComboOf(const TWindow& window, int id) { return ControlOf<QComboBox>(window, id); }

// Windows-1252 has one byte per character, so a cut never splits one; a limit of npos cuts
// nothing.
std::string Truncated(std::string bytes, std::size_t maxBytes) {
  if (bytes.size() > maxBytes) bytes.resize(maxBytes);
  return bytes;
}

}  // namespace

TDialog::TDialog(TWindow* parent, std::string_view templateName) : TWindow(parent, "") {
  // Static, so the template outlives the widget built from it. A name with no template still
  // yields a widget, which WidgetOf depends on.
  static constexpr DialogTemplate kMissing{"", "", 0, 0, 100, 40, 0, {}};
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateName);
  QWidget* parentWidget = parent != nullptr ? parent->Impl().widget.data() : nullptr;
  impl->Attach(new DialogWidget(*impl, dialogTemplate != nullptr ? *dialogTemplate : kMissing,
                                parentWidget));
}

TDialog::~TDialog() = default;

int TDialog::Execute() { return WidgetOf(*this).exec(); }

void TDialog::CloseDialog(int result) { WidgetOf(*this).Finish(result); }

bool TDialog::IsRunning() const { return WidgetOf(*this).isVisible(); }

// Zero is also the answer for a control that is no button and for other messages, so it does not
// prove that an unchecked button exists.
long TDialog::SendDlgItemMessage(int id, unsigned message, std::uint32_t wParam, std::int32_t) {
  auto* button = ControlOf<QAbstractButton>(*this, id);
  if (button == nullptr) return 0;
  switch (message) {
    case BM_GETCHECK:
      return button->isChecked() ? 1 : 0;
    case BM_SETCHECK:
      // Only this button changes, whatever group it is in.
      button->setChecked(wParam != 0);
      return 0;
    default:
      return 0;
  }
}

// The kinds are tried in turn, and an id that matches none gives an empty string. The limit
// applies after the conversion, so it counts result bytes: "Caption" with a limit of 3 gives
// "Cap".
std::string TDialog::GetDlgItemText(int id, std::size_t maxBytes) const {
  QWidget* control = WidgetOf(*this).Control(id);
  QString text;
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    text = line->text();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    text = PlainTextContent(*plain);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    text = combo->currentText();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    text = button->text();
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
  }
  return Truncated(ToWindows1252(text), maxBytes);
}

void TDialog::SetDlgItemText(int id, std::string_view bytes) {
  QWidget* control = WidgetOf(*this).Control(id);
  const QString text = FromWindows1252(bytes);
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setText(text);
    // setText leaves the cursor at the end; moving it to the start shows the beginning of a text
    // wider than the field.
    line->setCursorPosition(0);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    plain->setPlainText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  }
}

void TDialog::LimitText(int id, int maxCharacters) {
  QWidget* control = WidgetOf(*this).Control(id);
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setMaxLength(maxCharacters);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    LimitPlainText(*plain, maxCharacters);
  }
}

void TDialog::EnableDlgItem(int id, bool enabled) {
  if (QWidget* control = WidgetOf(*this).Control(id)) control->setEnabled(enabled);
}

void TDialog::SetFocus(int id) {
  if (QWidget* control = WidgetOf(*this).Control(id)) control->setFocus(Qt::OtherFocusReason);
}

// Qt's focusWidget gives the child that last took setFocus, even while the window is inactive, so
// a SetFocus made before Execute already shows here.
int TDialog::FocusedControl() const {
  const DialogWidget& widget = WidgetOf(*this);
  return widget.IdOf(widget.focusWidget());
}

int TDialog::AddString(int id, std::string_view text) {
  if (ListBoxModel* entries = EntriesOf(*this, id)) {
    entries->Append(std::string(text));
    return entries->Count() - 1;
  }
  if (QComboBox* combo = ComboOf(*this, id)) {
    // Qt selects the first item added to an empty combo box, moving the index from -1 to 0.
    // Putting the old index back leaves nothing selected until SetCurSel.
    const int current = combo->currentIndex();
    combo->addItem(FromWindows1252(text));
    combo->setCurrentIndex(current);
    return combo->count() - 1;
  }
  return -1;
}

void TDialog::SetEntrySource(int id, std::function<std::string(int)> entryAt) {
  if (ListBoxModel* entries = EntriesOf(*this, id)) entries->SetSource(std::move(entryAt));
}

void TDialog::SetCount(int id, int count) {
  if (ListBoxModel* entries = EntriesOf(*this, id)) entries->SetCount(count);
}

void TDialog::EntryRewritten(int id, int index) {
  if (ListBoxModel* entries = EntriesOf(*this, id)) {
    entries->Changed(index);
    // The index must be a real position here: SetSel takes a negative one as the whole list and
    // would clear the entire selection.
    SetSel(id, index, false);
  }
}

int TDialog::GetCount(int id) const {
  if (ListBoxModel* entries = EntriesOf(*this, id)) return entries->Count();
  if (QComboBox* combo = ComboOf(*this, id)) return combo->count();
  return 0;
}

std::string TDialog::GetString(int id, int index) const {
  if (ListBoxModel* entries = EntriesOf(*this, id)) return entries->Entry(index);
  if (QComboBox* combo = ComboOf(*this, id)) {
    if (index >= 0 && index < combo->count()) return ToWindows1252(combo->itemText(index));
  }
  return {};
}

int TDialog::GetSelCount(int id) const {
  ListBoxView* list = ListOf(*this, id);
  if (list == nullptr) return -1;
  // The selection is a set of disjoint ranges: counting them touches no entry.
  int count = 0;
  // With entries 2 to 4 and entry 7 selected, the heights 3 and 1 add up to 4.
  for (const QItemSelectionRange& range : list->selectionModel()->selection()) count += range.height();
  return count;
}

bool TDialog::GetSel(int id, int index) const {
  ListBoxView* list = ListOf(*this, id);
  if (list == nullptr) return false;
  const QModelIndex entry = list->model()->index(index, 0);
  return entry.isValid() && list->selectionModel()->isSelected(entry);
}

// A negative index selects or clears the whole list; a position that gives an invalid model index
// changes nothing. Changing one entry leaves the others and the current entry as they are.
void TDialog::SetSel(int id, int index, bool selected) {
  ListBoxView* list = ListOf(*this, id);
  if (list == nullptr) return;
  if (index < 0) {
    if (selected) {
      list->selectAll();
    } else {
      list->clearSelection();
    }
    return;
  }
  const QModelIndex entry = list->model()->index(index, 0);
  if (entry.isValid()) {
    list->selectionModel()->select(entry, selected ? QItemSelectionModel::Select
                                                   : QItemSelectionModel::Deselect);
  }
}

void TDialog::SelectEntries(int id, std::span<const int> ascending) {
  ListBoxView* list = ListOf(*this, id);
  if (list == nullptr) return;
  QAbstractItemModel& model = *list->model();
  QItemSelection selection;
  for (std::size_t n = 0; n < ascending.size();) {
    std::size_t last = n;
    while (last + 1 < ascending.size() && ascending[last + 1] == ascending[last] + 1) ++last;
    selection.select(model.index(ascending[n], 0), model.index(ascending[last], 0));
    n = last + 1;
  }
  QItemSelectionModel& selected = *list->selectionModel();
  if (ascending.empty()) {
    selected.clearSelection();
    return;
  }
  const QModelIndex caret = model.index(ascending.front(), 0);
  selected.setCurrentIndex(caret, QItemSelectionModel::NoUpdate);
  selected.select(selection, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(caret);
}

void TDialog::EntriesRewritten(int id, int first, int last) {
  if (ListBoxModel* entries = EntriesOf(*this, id)) entries->Changed(first, last);
}

int TDialog::GetCurSel(int id) const {
  if (QComboBox* combo = ComboOf(*this, id)) return combo->currentIndex();
  if (ListBoxView* list = ListOf(*this, id)) return list->currentIndex().row();
  return -1;
}

void TDialog::SetCurSel(int id, int index) {
  if (QComboBox* combo = ComboOf(*this, id)) {
    // A position out of range clears the selection: in a box of 3 entries, 2 is the last one
    // accepted and 3 becomes -1.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  } else if (ListBoxView* list = ListOf(*this, id)) {
    const bool single = list->selectionMode() == QAbstractItemView::SingleSelection;
    list->selectionModel()->setCurrentIndex(
        list->model()->index(index, 0),
        single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::SelectCurrent);
  }
}

void TDialog::SetTabStops(int id, std::initializer_list<int> dialogUnits) {
  ListBoxView* list = ListOf(*this, id);
  if (list == nullptr) return;
  std::vector<int> stops;
  for (int units : dialogUnits) stops.push_back(WidgetOf(*this).ToPixelsX(units));
  // A view does not own its delegate; with the list as its parent it is deleted together with the
  // list.
  list->setItemDelegate(new TabStopDelegate(std::move(stops), list));
}

int TDialog::BaseUnitX() const { return WidgetOf(*this).BaseUnitX(); }

// An override must still call CloseDialog, or this version, when the modal run is to end.
void TDialog::Ok(TMessage&) { CloseDialog(IDOK); }

void TDialog::Cancel(TMessage&) { CloseDialog(IDCANCEL); }

// Dispatch comes here when no Control response is bound to the id, so a dialog that binds id 1 or
// 2 replaces the standard closing for that button.
void TDialog::DefChildNotification(TMessage& message) {
  const unsigned id = message.wParam & 0xFFFFu;
  if (NotifyCode(message) == BN_CLICKED && id == IDOK) {
    Ok(message);
  } else if (NotifyCode(message) == BN_CLICKED && id == IDCANCEL) {
    Cancel(message);
  } else {
    DefWndProc(message);
  }
}
