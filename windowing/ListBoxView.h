#pragma once

#include <QListView>

class ListBoxModel;

// A list box: a list view over its own entries, every entry of the same height.
class ListBoxView : public QListView {
  Q_OBJECT

 public:
  explicit ListBoxView(QWidget* parent);

  ListBoxModel& Entries() const { return *entries; }

 signals:
  // A click of the right button asks for the context menu, at a point on the screen. The
  // keys that ask for it are the dialog's own accelerators, so the platform's keyboard
  // request is left alone: it would come a second time.
  void ContextMenuAsked(const QPoint& globalPosition);

 protected:
  // An entry whose text changed keeps its place and height, so only it, or the run of them,
  // is painted anew; the list view would lay out every entry again.
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  ListBoxModel* entries;
};
