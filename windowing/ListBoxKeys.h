#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QAbstractItemView;
class QKeyEvent;
class QWidget;

// The keys of the old platform's list box on an item view, whatever model it shows. The
// moving keys (arrows, Home, End, Page Up, Page Down) select the entry they reach, even
// the one the caret is on; with Shift they select from the anchor to it, with Ctrl they
// move the caret alone. Space selects the caret's entry, Ctrl+Space toggles it. Typed
// characters are not searched for. Without extended selection Shift and Ctrl change
// nothing.
class ListBoxKeys : public QObject {
 public:
  explicit ListBoxKeys(QAbstractItemView& view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(const QKeyEvent& event);
  // The row a moving key leads to from the caret's row, or -1 for another key.
  int TargetRow(int key, int caretRow) const;
  int RowsPerPage() const;
  enum class Key { Move, Space };
  // Moves the caret to a row and selects as the key and its modifiers say.
  void Act(int row, int caretRow, Key key, Qt::KeyboardModifiers modifiers);

  QAbstractItemView& view;
  const QWidget* viewport;
  QPersistentModelIndex anchor;
};
