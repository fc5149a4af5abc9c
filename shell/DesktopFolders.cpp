#include "shell/DesktopFolders.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "files/ErrorText.h"
#include "shell/FileDialogRequest.h"
#include "windowing/MessageBox.h"
#include "windowing/UserFolders.h"

void EnterDesktopFolders(TWindow* owner) {
  const std::filesystem::path folder = std::filesystem::path(UserDataFolder()) / QVR_APP_ID;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Both steps share one error code, so a single message covers either failure. A folder that
  // already exists is no error.
  if (!error) std::filesystem::current_path(folder, error);
  if (error) {
    ShowMessageBox(owner, "Cannot work in the folder " + folder.string() + " --" + ErrorText(error.value()),
                   "Initialization Error", MB_OK | MB_ICONQUESTION);
  }
  DefaultInitialDir() = UserDocumentsFolder();
}
