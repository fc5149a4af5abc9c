/*
 * Keeps one program-wide resource set and searches its tables in order, returning the first match.
 * InstallResources must run before the lookups, which otherwise search empty tables.
 */
#include "windowing/Resources.h"

#include <algorithm>
#include <cctype>

namespace {

// Holds spans, not the tables themselves, so the installed arrays must outlive the lookups and the
// pointers they return.
ResourceSet installed;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // toupper is undefined for negative values other than EOF, so each char goes through
           // unsigned char first.
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

template <class T>
const T* FindByName(std::span<const T* const> items, std::string_view name) {
  for (const T* item : items) {
    if (SameName(item->name, name)) return item;
  }
  return nullptr;
}

}  // namespace

void InstallResources(const ResourceSet& resources) { installed = resources; }

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  return FindByName(installed.dialogs, name);
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
  return FindByName(installed.menus, name);
}

const AcceleratorTable* FindAcceleratorTable(std::string_view name) {
  return FindByName(installed.accelerators, name);
}

std::string LoadStringResource(unsigned id) {
  for (const StringResource& string : installed.strings) {
    if (string.id == id) return std::string(string.text);
  }
  return {};
}

std::string FindImageResource(std::string_view name) {
  for (const ImageResource& image : installed.images) {
    if (SameName(image.name, name)) return std::string(image.path);
  }
  return {};
}
