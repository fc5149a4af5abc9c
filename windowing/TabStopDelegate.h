#pragma once

#include <vector>

#include <QStyledItemDelegate>

// Draws list entries with their tab characters expanded to fixed tab stops (in pixels).
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(std::vector<int> stops, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int NextStop(int x) const;
  std::vector<int> stops;
};
