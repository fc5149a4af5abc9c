#include "codepage/PrintedFileName.h"

#include <cstddef>

#include "codepage/Windows1252Utf8.h"

namespace {

constexpr char kSubstitute = '\x1A';
constexpr std::size_t kLongestCharacter = 4;

// The length of the well-formed character that starts the text, or 0 when none does: no
// shorter piece of a longer character is well-formed.
std::size_t FirstCharacterLength(std::string_view text) {
  for (std::size_t length = 1; length <= kLongestCharacter && length <= text.size(); ++length) {
    if (IsUtf8(text.substr(0, length))) return length;
  }
  return 0;
}

}  // namespace

std::string PrintedFileName(std::string_view name) {
  std::string bytes;
  while (!name.empty()) {
    const std::size_t length = FirstCharacterLength(name);
    if (length == 0) {
      bytes += kSubstitute;
      name.remove_prefix(1);
      continue;
    }
    const Windows1252Conversion character = ToWindows1252(name.substr(0, length));
    bytes += character.unmapped ? std::string(1, kSubstitute) : character.bytes;
    name.remove_prefix(length);
  }
  return bytes;
}
