#include "codepage/Windows1252Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "codepage/Windows1252Characters.h"

namespace {

// The UTF-8 bytes of a character below U+10000.
Utf8Form CodePointForm(char32_t c) {
  Utf8Form form{};
  if (c < 0x80) {
    form.bytes[0] = static_cast<char>(c);
    form.length = 1;
  } else if (c < 0x800) {
    form.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    form.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    form.length = 2;
  } else {
    form.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    form.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    form.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    form.length = 3;
  }
  return form;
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
  const unsigned char first = byte(0);
  const Lead* lead = nullptr;
  for (const Lead& candidate : kLeads) {
    if ((first & candidate.mask) == candidate.pattern) lead = &candidate;
  }
  if (lead == nullptr || text.size() < lead->length) return 0;
  const std::size_t length = lead->length;
  const char32_t minimum = lead->minimum;
  c = first & static_cast<unsigned char>(~lead->mask);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

#if defined(__SSE2__)
// The bytes of a block that may not stand for themselves in a form: a control character or
// NUL, a byte from 0x80 (below a blank as a signed byte), a quote or a backslash.
unsigned NotPlainBytes(__m128i block) {
  const __m128i special = _mm_or_si128(
      _mm_cmplt_epi8(block, _mm_set1_epi8(' ')),
      _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')),
                   _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'))));
  return static_cast<unsigned>(_mm_movemask_epi8(special));
}
#endif

}  // namespace

const Utf8Forms& PlainUtf8Forms() {
  static const Utf8Forms forms = [] {
    Utf8Forms plain;
    for (std::size_t byte = 0; byte < plain.size(); ++byte) {
      plain[byte] = CodePointForm(Windows1252Character(static_cast<unsigned char>(byte)));
    }
    return plain;
  }();
  return forms;
}

void SetUtf8Form(Utf8Forms& forms, char ascii, std::string_view text) {
  Utf8Form& form = forms[static_cast<unsigned char>(ascii)];
  form = Utf8Form{};
  form.length = static_cast<unsigned char>(std::min(text.size(), sizeof form.bytes));
  std::memcpy(form.bytes, text.data(), form.length);
}

char* WriteUtf8(std::string_view windows1252, const Utf8Forms& forms, char* out) {
  const char* in = windows1252.data();
  const char* const end = in + windows1252.size();
#if defined(__SSE2__)
  // Sixteen bytes go across at a time up to the first that may not stand for itself. Each
  // store stays inside the room, which is at least one byte a byte. Against the byte loop
  // alone, qvr export of a million questions takes 0.78 of its wall time and 0.86 of its
  // processor time (the medians of 60 runs of each in turn; 0.15 s for 0.19 s of wall time).
  while (end - in >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
    const unsigned mask = NotPlainBytes(block);
    if (mask == 0) {
      in += 16;
      out += 16;
      continue;
    }
    const int plain = __builtin_ctz(mask);
    in += plain;
    out += plain;
    if (*in == '\0') return out;
    out = WriteUtf8Form(static_cast<unsigned char>(*in++), forms, out);
  }
#endif
  for (; in < end && *in != '\0'; ++in) {
    out = WriteUtf8Form(static_cast<unsigned char>(*in), forms, out);
  }
  return out;
}

void AppendUtf8(std::string_view windows1252, std::string& out) {
  constexpr std::size_t kLongestCharacter = 3;
  const std::size_t start = out.size();
  out.resize(start + kLongestCharacter * windows1252.size() + kUtf8Slack);
  out.resize(static_cast<std::size_t>(
      WriteUtf8(windows1252, PlainUtf8Forms(), out.data() + start) - out.data()));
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

namespace {

// Where the first byte from 0x80 stands, or the end: ASCII needs no decoding. Whole files go
// through here, so the bytes are looked at a chunk at a time with no exit inside a chunk, a
// loop the compiler widens.
std::size_t AsciiLength(std::string_view bytes) {
  constexpr std::size_t kChunk = 64;
  std::size_t at = 0;
  for (; at + kChunk <= bytes.size(); at += kChunk) {
    unsigned char high = 0;
    for (std::size_t i = 0; i < kChunk; ++i) high |= static_cast<unsigned char>(bytes[at + i]);
    if (high >= 0x80) break;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

}  // namespace

Utf8Reading ReadAsUtf8(std::string_view bytes) {
  Utf8Reading reading;
  for (std::size_t at = AsciiLength(bytes); at < bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      at += AsciiLength(bytes.substr(at));
      continue;
    }
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(bytes.substr(at), c);
    if (length == 0 && reading.firstBad == std::string_view::npos) reading.firstBad = at;
    reading.multiByte = reading.multiByte || length > 1;
    if (reading.multiByte && reading.firstBad != std::string_view::npos) break;
    at += std::max<std::size_t>(length, 1);
  }
  return reading;
}

Windows1252Conversion ToWindows1252(std::string_view utf8) {
  Windows1252Conversion result;
  const std::size_t ascii = AsciiLength(utf8);
  result.bytes.assign(utf8.substr(0, ascii));
  utf8.remove_prefix(ascii);
  if (utf8.empty()) return result;
  result.bytes.reserve(ascii + utf8.size());
  std::size_t position = ascii;
  while (!utf8.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(utf8, c);
    ++position;
    const auto byte = length == 0 ? std::nullopt : Windows1252Byte(c);
    if (!byte) {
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
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}
