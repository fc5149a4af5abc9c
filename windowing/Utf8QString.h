#pragma once

#include <string_view>

#include <QString>

// Inside the windowing layer: a UTF-8 text of the program (captions, messages) as a QString.
inline QString Utf8QString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
