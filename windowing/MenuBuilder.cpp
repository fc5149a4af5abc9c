#include "windowing/MenuBuilder.h"

#include <QMenu>
#include <QMenuBar>

#include "windowing/MenuTemplate.h"
#include "windowing/ProgramStyle.h"
#include "windowing/Utf8QString.h"
#include "windowing/WindowImpl.h"

namespace {

void FillPopup(const MenuPopupTemplate& popup, QMenu& menu, WindowImpl& impl) {
  for (const MenuItemTemplate& item : popup.items) {
    if (item.flags & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(Utf8QString(item.text));
    const unsigned command = item.command;
    impl.menuItems[command] = action;
    action->setEnabled((item.flags & MF_GRAYED) == 0);
    if (item.flags & MF_CHECKED) {
      action->setCheckable(true);
      action->setChecked(true);
      impl.menuChecks[command] = true;
    }
    QObject::connect(action, &QAction::triggered, action, [&impl, action, command] {
      // The check mark changes only when the program says so.
      if (action->isCheckable()) action->setChecked(impl.menuChecks[command]);
      TMessage message{WM_COMMAND, command, 0};
      impl.DispatchToOwner(message);
    });
  }
}

}  // namespace

void BuildMenuBar(const MenuTemplate& menu, QMenuBar& menuBar, WindowImpl& impl) {
  // The menus after a separator stand at the bar's right end, one bar all the same for the
  // arrow keys.
  menuBar.setStyle(&ProgramStyle());
  bool atRightEnd = false;
  for (const MenuPopupTemplate& popup : menu.popups) {
    if (popup.placement == MenuPlacement::RightEnd && !atRightEnd) {
      menuBar.addSeparator();
      atRightEnd = true;
    }
    FillPopup(popup, *menuBar.addMenu(Utf8QString(popup.text)), impl);
  }
}
