#include "windowing/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "windowing/Utf8Text.h"

QString FromWindows1252(std::string_view bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToWindows1252(const QString& text) {
  QStringEncoder encoder("windows-1252");
  const QByteArray bytes = encoder.encode(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool HasWindows1252Form(const QString& text) {
  // The encoder substitutes what it cannot encode, so a character without a form does not
  // survive the round trip.
  return FromWindows1252(ToWindows1252(text)) == text;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
  return FromWindows1252(bytes).toStdString();
}
