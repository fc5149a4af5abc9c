#pragma once

#include <span>
#include <string>
#include <string_view>

#include "windowing/DialogTemplate.h"
#include "windowing/MenuTemplate.h"

struct StringResource {
  unsigned id;
  std::string_view text;
};

// A picture resource (bitmap or icon) by name, stored as a compiled-in image.
struct ImageResource {
  std::string_view name;
  std::string_view path;
};

// The program's resources. Names are looked up without regard to case.
struct ResourceSet {
  std::span<const DialogTemplate* const> dialogs;
  std::span<const MenuTemplate* const> menus;
  std::span<const AcceleratorTable* const> accelerators;
  std::span<const StringResource> strings;
  std::span<const ImageResource> images;
};

void InstallResources(const ResourceSet& resources);

const DialogTemplate* FindDialogTemplate(std::string_view name);
const MenuTemplate* FindMenuTemplate(std::string_view name);
const AcceleratorTable* FindAcceleratorTable(std::string_view name);
// Empty when there is no such string.
std::string LoadStringResource(unsigned id);
// The image path for Qt's resource system, or empty.
std::string FindImageResource(std::string_view name);
