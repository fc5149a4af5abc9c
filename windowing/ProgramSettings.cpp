#include "windowing/ProgramSettings.h"

#include <QSettings>
#include <QStandardPaths>

#include "windowing/Utf8QString.h"

namespace {

QString SettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/" QVR_APP_ID "/QuestionEditor.conf");
}

}  // namespace

std::string ProgramSetting(std::string_view key, std::string_view fallback) {
  const QSettings settings(SettingsPath(), QSettings::IniFormat);
  const QVariant value = settings.value(Utf8QString(key));
  return value.isValid() ? value.toString().toStdString() : std::string(fallback);
}

bool SetProgramSetting(std::string_view key, std::string_view value) {
  QSettings settings(SettingsPath(), QSettings::IniFormat);
  settings.setValue(Utf8QString(key), Utf8QString(value));
  settings.sync();
  return settings.status() == QSettings::NoError;
}
