/*
 * Sends a beep to the recorder if one is set, else to Qt, and stays silent without an application
 * object.
 */
#include "windowing/Beep.h"

#include <QApplication>

namespace {
std::function<void(BeepKind)>& Recorder() {
  static std::function<void(BeepKind)> recorder;
  return recorder;
}
}  // namespace

void MessageBeep(BeepKind kind) {
  if (Recorder()) {
    Recorder()(kind);
  } else if (qApp != nullptr) {
    QApplication::beep();
  }
}

void SetBeepRecorder(std::function<void(BeepKind)> recorder) { Recorder() = std::move(recorder); }
