#include "shell/FileDialogRequest.h"

FileDialogRequest& TheFileDialogRequest() {
  static FileDialogRequest request;
  return request;
}
