/*
 * Runs the program from start-up to exit code. Run calls InitApplication and InitInstance in turn,
 * skips the remaining steps once Status is non-zero, and otherwise enters Qt's loop. It returns
 * Status, not the loop's result, so an error set while the loop runs also brings up the box.
 */
#include "windowing/TApplication.h"

#include <cstdio>

#include <QApplication>

#include "windowing/MessageBox.h"
#include "windowing/TWindow.h"
#include "windowing/WindowImpl.h"

// The Qt application, made here unless the process already has one.
struct TApplication::QtApp {
  QtApp(int& argc, char** argv) {
    // An application that already exists stays with its owner; owned is then null and nothing is
    // deleted here.
    if (qApp == nullptr) {
      owned = std::make_unique<QApplication>(argc, argv);
      QApplication::setStyle("Fusion");
    }
  }
  std::unique_ptr<QApplication> owned;
};

TApplication::TApplication(std::string_view name, int& argc, char** argv)
    : name(name), qtApp(std::make_unique<QtApp>(argc, argv)) {}

TApplication::~TApplication() = default;

int TApplication::Run() {
  InitApplication();
  if (Status == 0) InitInstance();
  if (Status == 0) {
    // Closing some other last visible window must not quit the program; that is left to the main
    // window.
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow->Impl().quitWhenClosed = true;
    QApplication::exec();
  }
  if (Status != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "Error received: error code = %d\nOK to proceed ?", Status);
    ShowPlainMessageBox(nullptr, text, name, MB_YESNO | MB_ICONSTOP);
  }
  return Status;
}

void TApplication::InitApplication() {}

void TApplication::InitInstance() {
  mainWindow = InitMainWindow();
  if (mainWindow == nullptr || !mainWindow->Create()) {
    Status = -3;
    return;
  }
  mainWindow->Show();
}
