#pragma once

#include <QComboBox>

// A drop-down list box: its list drops below the selection field and is, with the field,
// as tall as the template says; the entries that do not fit scroll.
class DropDownList : public QComboBox {
 public:
  DropDownList(int droppedHeight, QWidget* parent);

  void showPopup() override;

 private:
  int droppedHeight;
};
