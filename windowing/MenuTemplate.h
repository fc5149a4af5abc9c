/*
 * Plain tables that describe menus and accelerators. The views and spans own nothing, so the
 * strings and arrays behind them must outlive every use of a template.
 */
#pragma once

#include <span>
#include <string_view>

inline constexpr unsigned MF_GRAYED = 0x0001u;
inline constexpr unsigned MF_CHECKED = 0x0008u;
// The menu builder tests this bit first and then ignores the item's text, command and other flags.
inline constexpr unsigned MF_SEPARATOR = 0x0800u;

struct MenuItemTemplate {
  std::string_view text;  // "&" marks the mnemonic
  unsigned command;
  unsigned flags;
};

enum class MenuPlacement { Left, RightEnd };

struct MenuPopupTemplate {
  std::string_view text;
  std::span<const MenuItemTemplate> items;
  MenuPlacement placement;
};

struct MenuTemplate {
  std::string_view name;
  std::span<const MenuPopupTemplate> popups;
};

struct AcceleratorTemplate {
  std::string_view keys;  // e.g. "Shift+Del"
  unsigned command;
};

struct AcceleratorTable {
  std::string_view name;
  std::span<const AcceleratorTemplate> keys;
};
