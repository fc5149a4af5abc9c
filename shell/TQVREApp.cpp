#include "shell/TQVREApp.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "questions/StoreRecovery.h"
#include "reference/ReferenceTable.h"
#include "resources/ProgramResources.h"
#include "shell/DesktopFolders.h"
#include "shell/TMainWindow.h"
#include "windowing/CoreNotices.h"
#include "windowing/MessageBox.h"
#include "windowing/UserFolders.h"

TQVREApp::TQVREApp(int& argc, char** argv, StartOptions startOptions)
    : TApplication("QVREApp", argc, argv), options(std::move(startOptions)) {
  InstallProgramResources();
  BindCoreNoticesToWindowing();
  // The file keeps its place when the desktop start changes the current directory.
  if (!options.file.empty()) {
    std::error_code noDirectory;
    options.file = std::filesystem::absolute(options.file, noDirectory).string();
  }
}

void TQVREApp::InitInstance() {
  TApplication::InitInstance();
  if (Status != 0) return;
  auto* mainWindow = static_cast<TMainWindow*>(MainWindow());
  if (!mainWindow->LoadAccelerators("FILECOMMANDS")) {
    Status = -5;
    return;
  }
  if (options.desktop) EnterDesktopFolders(mainWindow);
  mainWindow->SetHelpFilePath(kHelpGuidePath);
  RecoveryFolder() = (std::filesystem::path(UserStateFolder()) / QVR_APP_ID / "recovery").string();
  if (LoadReferenceTable() == 0) {
    ShowMessageBox(ActiveWindow(), "Unable to load Reference Validation Table",
                   "Initialization Error", MB_OK | MB_ICONQUESTION);
  }
  if (!options.file.empty()) mainWindow->OpenOnceRunning(options.file);
}

std::unique_ptr<TWindow> TQVREApp::InitMainWindow() { return std::make_unique<TMainWindow>(); }
