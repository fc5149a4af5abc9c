#include "windowing/FileNameText.h"

#include <QByteArray>
#include <QFile>

#include "windowing/Windows1252.h"

std::string Windows1252FileName(std::string_view name) {
  return ToWindows1252(QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))));
}
