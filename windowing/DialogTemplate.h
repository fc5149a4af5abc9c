#pragma once

#include <span>
#include <string_view>

#include "windowing/WindowStyles.h"

// Kinds of dialog controls: the system's own and the program's custom look.
enum class ControlKind {
  StaticText,
  Edit,
  ListBox,
  ComboBox,
  PushButton,
  DefaultPushButton,
  RadioButton,  // automatic, exclusive within its group
  CheckBox,     // automatic
  GroupFrame,   // shaded frame with a caption
  Icon,         // an icon resource named by the text
};

// One control: position and size in dialog units, in resource (= tab) order.
struct ControlTemplate {
  int id;
  ControlKind kind;
  std::string_view text;
  int x, y, width, height;
  unsigned style;
  // What a screen reader calls an edit, list or drop-down that no label names, or whose
  // label says too little; otherwise the static text before it names it.
  std::string_view name = {};
};

struct DialogTemplate {
  std::string_view name;
  std::string_view caption;
  int x, y, width, height;
  unsigned style;
  std::span<const ControlTemplate> controls;
};
