#include "windowing/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

std::string UserDataFolder() {
  return LocalPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::string UserStateFolder() {
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!state.isEmpty() && QDir::isAbsolutePath(state)) return LocalPath(state);
  return LocalPath(QDir::homePath() + "/.local/state");
}

std::string UserDocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return LocalPath(QDir(documents).exists() ? documents : QDir::homePath());
}
