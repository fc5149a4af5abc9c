#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAbstractListModel>

// The entries of a list box as Windows-1252 bytes. A list box keeps the texts it is given,
// or, given a source, holds none and asks the source for each entry it shows.
class ListBoxModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using Source = std::function<std::string(int index)>;

  explicit ListBoxModel(QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  int Count() const { return count; }
  std::string Entry(int index) const;

  // Appends a kept text, in a list box without a source.
  void Append(std::string text);
  // Asks entryAt from now on, in place of the kept texts; the count stays until SetCount.
  void SetSource(Source entryAt);
  // In a list box with a source: adds entries at the end or takes them from it.
  void SetCount(int newCount);
  // The entry at index has changed: it is shown anew.
  void Changed(int index) { Changed(index, index); }
  // The entries first to last have changed.
  void Changed(int first, int last);

 private:
  Source source;
  std::vector<std::string> kept;
  int count = 0;
};
