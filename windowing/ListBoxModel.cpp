#include "windowing/ListBoxModel.h"

#include <algorithm>
#include <utility>

#include "windowing/Windows1252.h"

ListBoxModel::ListBoxModel(QObject* parent) : QAbstractListModel(parent) {}

// A valid parent is an entry, and entries have no children.
int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count) return {};
  // A screen reader reads the entry as its tab stops show it, not the tab characters.
  if (role == Qt::AccessibleTextRole) return FromWindows1252(Entry(index.row())).simplified();
  if (role != Qt::DisplayRole) return {};
  return FromWindows1252(Entry(index.row()));
}

std::string ListBoxModel::Entry(int index) const {
  if (index < 0 || index >= count) return {};
  return source ? source(index) : kept[static_cast<std::size_t>(index)];
}

void ListBoxModel::Append(std::string text) {
  if (source) return;
  beginInsertRows({}, count, count);
  kept.push_back(std::move(text));
  ++count;
  endInsertRows();
}

void ListBoxModel::SetSource(Source entryAt) {
  source = std::move(entryAt);
  kept.clear();
  kept.shrink_to_fit();
  // The rows stay as they were but their texts now come from the source, so views must read them
  // again.
  if (count > 0) emit dataChanged(this->index(0), this->index(count - 1));
}

void ListBoxModel::SetCount(int newCount) {
  if (!source) return;
  if (newCount > count) {
    // Row ranges include both ends: growing from 3 to 5 inserts rows 3 to 4, and shrinking back
    // removes the same two.
    beginInsertRows({}, count, newCount - 1);
    count = newCount;
    endInsertRows();
  } else if (newCount < count && newCount >= 0) {
    beginRemoveRows({}, newCount, count - 1);
    count = newCount;
    endRemoveRows();
  }
}

void ListBoxModel::Changed(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  if (first > last) return;
  emit dataChanged(this->index(first), this->index(last), 
                   {Qt::DisplayRole, Qt::AccessibleTextRole});
}
