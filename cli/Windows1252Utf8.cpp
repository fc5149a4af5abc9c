#include "cli/Windows1252Utf8.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendCodePoint(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the character at the front of well-formed or not UTF-8; its length in bytes, or 0
// when the bytes there are no well-formed character.
std::size_t DecodeUtf8(std::string_view text, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  struct Lead {
    unsigned char mask, pattern;
    std::size_t length;
    char32_t minimum;  // the smallest character of that length: shorter forms are malformed
  };
  static constexpr Lead kLeads[] = {
      {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  // The first byte is read before any length is checked, so text must not be empty.
  const unsigned char first = byte(0);
  const Lead* lead = nullptr;
  // The patterns exclude one another, so at most one entry matches; a continuation byte such as
  // 0x80 matches none.
  for (const Lead& candidate : kLeads) {
    if ((first & candidate.mask) == candidate.pattern) lead = &candidate;
  }
  if (lead == nullptr || text.size() < lead->length) return 0;
  const std::size_t length = lead->length;
  const char32_t minimum = lead->minimum;
  // Drops the bits that tell the length: 0xE2 with the mask 0xF0 leaves 0x2.
  c = first & static_cast<unsigned char>(~lead->mask);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // Refuses overlong forms, values past the end of Unicode and surrogates. C0 80, for one, decodes
  // to 0, below the minimum of 0x80 for two bytes.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

// How many bytes at the front of text are ASCII, tested eight at a time.
std::size_t AsciiLength(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t length = 0;
  for (std::uint64_t eight = 0; length + sizeof eight <= text.size(); length += sizeof eight) {
    std::memcpy(&eight, text.data() + length, sizeof eight);
    if ((eight & kHighBits) != 0) break;
  }
  while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80) ++length;
  return length;
}

std::optional<unsigned char> Windows1252Byte(char32_t c) {
  // Here character and byte have the same value. The rest goes through the table, so U+0081 finds
  // its byte while U+0080 finds none.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

char32_t Windows1252CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

void AppendUtf8(std::string_view windows1252, std::string& out) {
  while (!windows1252.empty()) {
    // Runs of ASCII, the bulk of any bank, go across whole.
    const std::size_t ascii = AsciiLength(windows1252);
    out.append(windows1252.substr(0, ascii));
    if (ascii == windows1252.size()) break;
    AppendCodePoint(Windows1252CodePoint(static_cast<unsigned char>(windows1252[ascii])), out);
    windows1252.remove_prefix(ascii + 1);
  }
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(bytes, c);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

Windows1252Conversion ToWindows1252(std::string_view utf8) {
  Windows1252Conversion result;
  result.bytes.reserve(utf8.size());
  std::size_t position = 0;
  while (!utf8.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(utf8, c);
    // Counts characters, not bytes: the one after a two-byte character is at position 2.
    ++position;
    const auto byte = length == 0 ? std::nullopt : Windows1252Byte(c);
    if (!byte) {
      // Malformed bytes are reported as U+FFFD; bytes keeps what was converted before them.
      result.unmapped = length == 0 ? char32_t{0xFFFD} : c;
      result.position = position;
      return result;
    }
    result.bytes += static_cast<char>(*byte);
    utf8.remove_prefix(length);
  }
  return result;
}

std::string CodePointName(char32_t character) {
  // Pads to four digits and takes more when needed: 0x41 gives U+0041, 0x1F600 gives U+1F600.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}
