#pragma once

#include <string>

// An installed Bible module.
struct Bible {
  std::string name;          // the module's name, "engKJV2006eb"
  std::string abbreviation;  // "KJV"; the name when the module gives none
  std::string description;   // "King James Version"
};
