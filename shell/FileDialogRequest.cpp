/*
 * Keeps two function-local statics, built on first call and handed out by reference.
 */
#include "shell/FileDialogRequest.h"

FileDialogRequest& TheFileDialogRequest() {
  static FileDialogRequest request;
  return request;
}

std::string& DefaultInitialDir() {
  static std::string directory;
  return directory;
}
