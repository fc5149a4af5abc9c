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
  QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void ListBoxView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Mouse) {
    event->ignore();
    return;
  }
  emit ContextMenuAsked(event->globalPos());
}
