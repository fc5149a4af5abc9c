#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "windowing/MenuTemplate.h"

class TDialog;

// One item of a popup menu: UTF-8 text ("&" marks the mnemonic, a tab goes before the
// shortcut shown at the right), the command it gives, and MF_GRAYED or MF_SEPARATOR.
struct PopupMenuItem {
  std::string text;
  unsigned command = 0;
  unsigned flags = 0;
};

struct PopupMenuRequest {
  const TDialog* owner = nullptr;
  std::vector<PopupMenuItem> items;
};

// Shows a popup menu over a dialog's control, at a screen point packed as WM_CONTEXTMENU
// gives it, or beside the control's caret for kContextMenuFromKeyboard. The command of the
// item chosen, 0 when the menu was dismissed or a grayed item chosen.
unsigned TrackPopupMenu(const TDialog& owner, int controlId, std::span<const PopupMenuItem> items,
                        std::int32_t where);

// Test seam: while a responder is set, every popup menu goes to it instead of the screen and
// its result is the command chosen. An empty responder restores the real menus.
using PopupMenuResponder = std::function<unsigned(const PopupMenuRequest&)>;
void SetPopupMenuResponder(PopupMenuResponder responder);
