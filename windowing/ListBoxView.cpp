#include "windowing/ListBoxView.h"

#include <QContextMenuEvent>

#include "windowing/ListBoxModel.h"

ListBoxView::ListBoxView(QWidget* parent) : QListView(parent), entries(new ListBoxModel(this)) {
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setModel(entries);
}

void ListBoxView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
  // A run of entries is painted anew whole: told of the run, the view would go over its
  // geometry entry by entry (about 100 ms for a million).
  if (topLeft != bottomRight) {
    viewport()->update();
    return;
  }
  QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void ListBoxView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Mouse) {
    event->ignore();
    return;
  }
  emit ContextMenuAsked(event->globalPos());
}
