#include "windowing/Windows1252.h"

#include <array>
#include <unordered_map>

#include <QStringDecoder>
#include <QStringEncoder>

#include "windowing/Utf8Text.h"

namespace {

// Qt's "windows-1252" converter, asked once for every byte and for the substitute of a
// character without a form; after that a conversion is a table look-up.
struct Windows1252Tables {
  std::array<char16_t, 256> characters{};
  std::unordered_map<char16_t, char> bytes;
  char substitute = '?';

  Windows1252Tables() {
    QByteArray everyByte(256, '\0');
    for (int byte = 0; byte < 256; ++byte) everyByte[byte] = static_cast<char>(byte);
    QStringDecoder decoder("windows-1252");
    const QString decoded = decoder.decode(everyByte);
    for (int byte = 0; byte < 256; ++byte) {
      characters[byte] = byte < decoded.size() ? decoded[byte].unicode() : u'\uFFFD';
      bytes.emplace(characters[byte], static_cast<char>(byte));
    }
    QStringEncoder encoder("windows-1252");
    const QByteArray unmapped = encoder.encode(QString(QChar(u'\u4E2D')));
    if (unmapped.size() == 1) substitute = unmapped[0];
  }
};

const Windows1252Tables& Tables() {
  static const Windows1252Tables tables;
  return tables;
}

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
  const Windows1252Tables& tables = Tables();
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = QChar(tables.characters[static_cast<unsigned char>(byte)]);
  return text;
}

std::string ToWindows1252(const QString& text) {
  const Windows1252Tables& tables = Tables();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  ForEachCodePoint(text, [&](char32_t codePoint) {
    const auto found = codePoint <= 0xFFFF ? tables.bytes.find(char16_t(codePoint)) : tables.bytes.end();
    bytes += found != tables.bytes.end() ? found->second : tables.substitute;
  });
  return bytes;
}

bool HasWindows1252Form(const QString& text) {
  // The table holds no surrogate, so a character outside the basic plane has no form either.
  const Windows1252Tables& tables = Tables();
  for (const QChar unit : text) {
    if (!tables.bytes.contains(unit.unicode())) return false;
  }
  return true;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
  return FromWindows1252(bytes).toStdString();
}
