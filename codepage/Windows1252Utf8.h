#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Windows-1252 bytes and UTF-8 text, without Qt, each byte standing for its character in
// codepage/Windows1252Characters.h.

// How a Windows-1252 byte is written as UTF-8: its character's bytes, or an escape that an
// output's syntax asks for; at most 7 bytes.
struct Utf8Form {
  char bytes[7];
  unsigned char length;
};
using Utf8Forms = std::array<Utf8Form, 256>;

// Each byte as its character, nothing escaped.
const Utf8Forms& PlainUtf8Forms();
// Makes an ASCII character stand for text, at most 7 bytes, in forms.
void SetUtf8Form(Utf8Forms& forms, char ascii, std::string_view text);

// What WriteUtf8 may touch beyond the longest form's length times the text's length.
inline constexpr std::size_t kUtf8Slack = sizeof(Utf8Form);

// Writes the forms of the Windows-1252 bytes up to the first NUL or the end at out, and gives
// the end of what was written. out needs room for the longest form's length times the
// text's length, plus kUtf8Slack. The forms of the bytes 0x20 to 0x7E other than '"' and
// '\\' must be those bytes themselves.
char* WriteUtf8(std::string_view windows1252, const Utf8Forms& forms, char* out);

// Writes the form of one Windows-1252 byte at out, touching sizeof(Utf8Form) bytes, and gives
// the end of its bytes.
inline char* WriteUtf8Form(unsigned char byte, const Utf8Forms& forms, char* out) {
  std::memcpy(out, &forms[byte], sizeof(Utf8Form));
  return out + forms[byte].length;
}

// What WriteFieldUtf8 may touch beyond what WriteUtf8 may: nothing.
inline constexpr std::size_t kFieldSlack = 0;
// WriteUtf8 for a record's field of Width bytes: its text up to its NUL or the field's end.
template <std::size_t Width>
char* WriteFieldUtf8(const char* field, const Utf8Forms& forms, char* out) {
  return WriteUtf8(std::string_view(field, Width), forms, out);
}

// Appends the UTF-8 form of Windows-1252 bytes, up to the first NUL, to out.
void AppendUtf8(std::string_view windows1252, std::string& out);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

// How bytes read as UTF-8: where the first byte that begins no well-formed character stands
// (npos when every one does), and whether any character of two or more bytes is well-formed.
struct Utf8Reading {
  std::size_t firstBad = std::string_view::npos;
  bool multiByte = false;
};
Utf8Reading ReadAsUtf8(std::string_view bytes);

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
