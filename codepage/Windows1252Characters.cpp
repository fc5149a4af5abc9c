#include "codepage/Windows1252Characters.h"

#include <algorithm>
#include <cstddef>

std::optional<unsigned char> Windows1252Byte(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  const auto* const found = std::find(kWindows1252HighCharacters.begin(),
                                      kWindows1252HighCharacters.end(), character);
  if (found == kWindows1252HighCharacters.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kWindows1252HighCharacters.begin()));
}
