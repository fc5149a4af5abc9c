#include "windowing/ShownText.h"

QString ShownText(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown.append(caption[i]);
  }
  return shown;
}
