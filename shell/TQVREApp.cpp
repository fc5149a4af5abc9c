#include "shell/TQVREApp.h"

#include "reference/ReferenceTable.h"
#include "resources/ProgramResources.h"
#include "shell/TMainWindow.h"
#include "windowing/MessageBox.h"

TQVREApp::TQVREApp(int& argc, char** argv) : TApplication("QVREApp", argc, argv) {
  InstallProgramResources();
}

void TQVREApp::InitInstance() {
  TApplication::InitInstance();
  if (Status != 0) return;
  auto* mainWindow = static_cast<TMainWindow*>(MainWindow());
  if (!mainWindow->LoadAccelerators("FILECOMMANDS")) {
    Status = -5;
    return;
  }
  mainWindow->SetHelpFilePath(kHelpGuidePath);
  if (LoadReferenceTable() == 0) {
    ShowMessageBox(ActiveWindow(), "Unable to load Reference Validation Table",
                   "Initialization Error", MB_OK | MB_ICONQUESTION);
  }
}

std::unique_ptr<TWindow> TQVREApp::InitMainWindow() { return std::make_unique<TMainWindow>(); }
