#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Windows-1252 bytes and UTF-8 text, without Qt. A byte that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stands for the C1 control of the same value, so every byte
// survives the way there and back.

// The Unicode character of one Windows-1252 byte.
char32_t Windows1252CodePoint(unsigned char byte);

// Appends the UTF-8 form of Windows-1252 bytes to out.
void AppendUtf8(std::string_view windows1252, std::string& out);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

// A UTF-8 text in Windows-1252, or the first character that has no Windows-1252 form.
struct Windows1252Conversion {
  std::string bytes;
  std::optional<char32_t> unmapped;  // the character that stopped the conversion
  std::size_t position = 0;          // its position in the text, counted from 1
};
// The text must be well-formed UTF-8.
Windows1252Conversion ToWindows1252(std::string_view utf8);

// "U+20AC" for the euro sign.
std::string CodePointName(char32_t character);
