/*
 * Caps the number of visible rows just before the list opens, so that field and list together keep
 * to the dropped height.
 */
#include "windowing/DropDownList.h"

#include <algorithm>

#include <QAbstractItemView>

#include "windowing/ProgramStyle.h"

DropDownList::DropDownList(int droppedHeight, QWidget* parent)
    : QComboBox(parent), droppedHeight(droppedHeight) {
  setStyle(&ProgramStyle());
  setEditable(false);
}

void DropDownList::showPopup() {
  // Row heights are known once there are entries.
  if (const int rowHeight = view()->sizeHintForRow(0); rowHeight > 0) {
    // A dropped height of 120 with a field of 20 and rows of 16 gives (120 - 20) / 16 = 6 rows.
    setMaxVisibleItems(std::max(1, (droppedHeight - height()) / rowHeight));
  }
  QComboBox::showPopup();
}
