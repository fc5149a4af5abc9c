#include "windowing/PopupMenu.h"

#include <utility>

#include <QAbstractItemView>
#include <QMenu>

#include "windowing/DialogWidget.h"
#include "windowing/TDialog.h"
#include "windowing/Utf8QString.h"
#include "windowing/WindowImpl.h"
#include "windowing/WindowMessage.h"

namespace {

PopupMenuResponder& Responder() {
  static PopupMenuResponder responder;
  return responder;
}

// Below the caret's entry of a list, else the control's top left corner.
QPoint KeyboardPoint(const QWidget& control) {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
    const QModelIndex caret = view->currentIndex();
    if (caret.isValid()) return view->viewport()->mapToGlobal(view->visualRect(caret).bottomLeft());
  }
  return control.mapToGlobal(QPoint(0, 0));
}

}  // namespace

unsigned TrackPopupMenu(const TDialog& owner, int controlId, std::span<const PopupMenuItem> items,
                        std::int32_t where) {
  auto isGrayed = [&items](unsigned command) {
    for (const PopupMenuItem& item : items) {
      if (item.command == command) return (item.flags & MF_GRAYED) != 0;
    }
    return true;
  };
  if (Responder()) {
    const unsigned command = Responder()({&owner, {items.begin(), items.end()}});
    return command != 0 && !isGrayed(command) ? command : 0;
  }
  auto* dialog = static_cast<DialogWidget*>(owner.Impl().widget.data());
  QWidget* control = dialog->Control(controlId);
  if (control == nullptr) control = dialog;
  QMenu menu(dialog);
  for (const PopupMenuItem& item : items) {
    if (item.flags & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(Utf8QString(item.text));
    action->setEnabled((item.flags & MF_GRAYED) == 0);
    action->setData(item.command);
  }
  const QPoint at = where == kContextMenuFromKeyboard ? KeyboardPoint(*control)
                                                      : QPoint(PointX(where), PointY(where));
  const QAction* chosen = menu.exec(at);
  return chosen != nullptr ? chosen->data().toUInt() : 0;
}

void SetPopupMenuResponder(PopupMenuResponder responder) { Responder() = std::move(responder); }
