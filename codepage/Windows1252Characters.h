#pragma once

#include <array>
#include <optional>

// The Windows-1252 code page as Unicode characters, without Qt. Each of the 256 bytes stands
// for one character; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the C1 control of the same value, so every byte survives the way there and
// back. Exactly those 256 characters have a form.

// The characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
inline constexpr std::array<char32_t, 32> kWindows1252HighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of a byte. Inline: text is converted a byte at a time.
constexpr char32_t Windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252HighCharacters[byte - 0x80] : char32_t{byte};
}

// The byte that stands for a character, or none when the character has no form.
std::optional<unsigned char> Windows1252Byte(char32_t character);
