/*
 * An event filter that takes over the keys of an item view and keeps the anchor for range
 * selection. Key presses on the view go to HandleKey, which gets a row from TargetRow, clamps it
 * and passes it to Act; mouse presses on the viewport only set the anchor and then go on to the
 * view. The anchor is a persistent index: it follows its entry when rows shift and turns invalid
 * when the entry is removed.
 */
#include "windowing/ListBoxKeys.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

// The view is the parent, so the filter goes with it. Two filters are needed because keys arrive
// at the view and mouse presses at its viewport; the stored viewport pointer is only compared,
// never followed.
ListBoxKeys::ListBoxKeys(QAbstractItemView& view)
    : QObject(&view), view(view), viewport(view.viewport()) {
  view.installEventFilter(this);
  view.viewport()->installEventFilter(this);
}

bool ListBoxKeys::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the view may be going, and the viewport with it.
  if (event->type() == QEvent::KeyPress && watched == &view) {
    if (HandleKey(*static_cast<QKeyEvent*>(event))) return true;
  } else if (event->type() == QEvent::MouseButtonPress && watched == viewport) {
    // A click without Shift sets the anchor, as a key does.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!(mouse->modifiers() & Qt::ShiftModifier)) anchor = view.indexAt(mouse->position().toPoint());
  }
  return QObject::eventFilter(watched, event);
}

bool ListBoxKeys::HandleKey(const QKeyEvent& event) {
  // Combinations with Alt or Meta are left to the view's normal handling.
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const int rows = view.model() != nullptr ? view.model()->rowCount(view.rootIndex()) : 0;
  // The caret is on the first entry until it is moved.
  const int caretRow = view.currentIndex().isValid() ? view.currentIndex().row() : 0;
  const bool space = event.key() == Qt::Key_Space;
  const int target = space ? caretRow : TargetRow(event.key(), caretRow);
  if (target >= 0) {
    // Down on the last of 10 rows asks for row 10 and is clamped to 9, so that entry is acted on
    // again.
    if (rows > 0) Act(std::clamp(target, 0, rows - 1), caretRow, space ? Key::Space : Key::Move, modifiers);
    return true;
  }
  // No search for typed characters: every entry begins with the same blanks.
  return !(modifiers & Qt::ControlModifier) && !event.text().isEmpty() && event.text()[0].isPrint();
}

// The moves upward stop at 0 here, because a negative row would be taken for a key that does not
// move. The upper end is left to the caller's clamp.
int ListBoxKeys::TargetRow(int key, int caretRow) const {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return std::max(caretRow - 1, 0);
    case Qt::Key_Down:
    case Qt::Key_Right:
      return caretRow + 1;
    case Qt::Key_Home:
      return 0;
    case Qt::Key_End:
      return view.model()->rowCount(view.rootIndex()) - 1;
    case Qt::Key_PageUp:
      return std::max(caretRow - RowsPerPage(), 0);
    case Qt::Key_PageDown:
      return caretRow + RowsPerPage();
    default:
      return -1;
  }
}

int ListBoxKeys::RowsPerPage() const {
  const int rowHeight = view.visualRect(view.model()->index(0, 0, view.rootIndex())).height();
  // An empty list has no rectangle for its first row; this also avoids a division by zero.
  if (rowHeight <= 0) return 1;
  // A page on keeps the entry at the edge in view.
  return std::max(view.viewport()->height() / rowHeight - 1, 1);
}

void ListBoxKeys::Act(int row, int caretRow, Key key, Qt::KeyboardModifiers modifiers) {
  const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
  const bool extended = view.selectionMode() == QAbstractItemView::ExtendedSelection;
  const bool shift = extended && (modifiers & Qt::ShiftModifier);
  const bool control = extended && (modifiers & Qt::ControlModifier);
  QItemSelectionModel& selection = *view.selectionModel();
  constexpr auto kRows = QItemSelectionModel::Rows;
  if (shift) {
    // With no anchor yet, the range starts at the row the caret is leaving.
    if (!anchor.isValid()) anchor = view.model()->index(caretRow, 0, view.rootIndex());
    // This moves the caret alone; the range is selected separately below. The anchor stays put, so
    // further Shift moves stretch or shrink the same range.
    selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Ctrl keeps the entries selected outside the range.
    const QModelIndex first = anchor.row() <= row ? QModelIndex(anchor) : index;
    // The range runs from the upper to the lower row: anchor 7 and target 3 select 3 to 7.
    const QModelIndex last = anchor.row() <= row ? index : QModelIndex(anchor);
    selection.select(QItemSelection(first, last),
                     (control ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) | kRows);
  } else if (control && key == Key::Move) {
    selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  } else {
    // With Ctrl only Space gets this far, so Toggle applies to Ctrl+Space alone.
    selection.setCurrentIndex(index, (control ? QItemSelectionModel::Toggle : QItemSelectionModel::ClearAndSelect) | kRows);
    anchor = index;
  }
  view.scrollTo(index);
}
