#include "windowing/Windows1252.h"

#include <QChar>

#include "codepage/Windows1252Characters.h"
#include "windowing/Utf8Text.h"

namespace {

// The byte that stands for a character without a form: the substitute control, as Qt's
// "windows-1252" encoder writes it.
constexpr char kSubstituteByte = '\x1a';

// Calls each with every code point of the text; a lone surrogate counts as one, but a high
// surrogate that ends the text is left out, as Qt's encoder leaves it waiting for its pair.
template <typename Each>
void ForEachCodePoint(const QString& text, Each each) {
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar unit = text[i];
    if (unit.isHighSurrogate() && i + 1 == size) break;
    if (unit.isHighSurrogate() && text[i + 1].isLowSurrogate()) {
      each(char32_t(QChar::surrogateToUcs4(unit, text[i + 1])));
      ++i;
    } else {
      each(char32_t(unit.unicode()));
    }
  }
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  // Every character of the code page is in the basic plane: one unit each.
  for (const char byte : bytes) {
    *out++ = QChar(static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(byte))));
  }
  return text;
}

std::string ToWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  ForEachCodePoint(text, [&](char32_t codePoint) {
    const auto byte = Windows1252Byte(codePoint);
    bytes += byte ? static_cast<char>(*byte) : kSubstituteByte;
  });
  return bytes;
}

bool HasWindows1252Form(const QString& text) {
  // A surrogate has no form, so neither has a character outside the basic plane.
  for (const QChar unit : text) {
    if (!Windows1252Byte(unit.unicode())) return false;
  }
  return true;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
  return FromWindows1252(bytes).toStdString();
}
