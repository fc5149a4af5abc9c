/*
 * Paints an entry in two passes: the style draws the background and selection with the text
 * removed, then the pieces between tabs are drawn one by one. A tab moves the next piece to the
 * first stop beyond the end of the text before it, as NextStop finds it.
 */
#include "windowing/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>

TabStopDelegate::TabStopDelegate(std::vector<int> stops, QObject* parent)
    : QStyledItemDelegate(parent), stops(std::move(stops)) {}

int TabStopDelegate::NextStop(int x) const {
  for (int stop : stops) {
    if (stop > x) return stop;
  }
  // Past the last stop the stops go on at the last interval.
  const int last = stops.empty() ? 0 : stops.back();
  // Stops 40 and 100 give a step of 60, so x = 100 moves on to 160. A single stop repeats at its
  // own distance, and with no stops the step is 32. The stops must be positive and in rising
  // order, since the loop below ends only with a step above 0.
  const int step = stops.size() > 1 ? last - stops[stops.size() - 2] : (last > 0 ? last : 32);
  int stop = last;
  while (stop <= x) stop += step;
  return stop;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  const QString text = background.text;
  background.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

  painter->save();
  const bool selected = option.state & QStyle::State_Selected;
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  const QRect area = option.rect.adjusted(2, 0, -2, 0);
  int x = 0;
  const QStringList pieces = text.split(QLatin1Char('\t'));
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) x = NextStop(x);
    painter->drawText(area.adjusted(x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, pieces[i]);
    x += option.fontMetrics.horizontalAdvance(pieces[i]);
  }
  painter->restore();
}
