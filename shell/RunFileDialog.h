#pragma once

#include "shell/FileDialogRequest.h"

// Results of RunFileDialog.
inline constexpr int kFileDialogCancelled = 0;
inline constexpr int kFileDialogChosen = 1;
inline constexpr int kFileDialogFailed = 100;
inline constexpr int kFileDialogBadMode = 101;

// Shows the open-style or save-style file dialog for the request. On kFileDialogChosen the
// request's FilePath, InitialDir and FilterIndex hold the answer; on kFileDialogFailed the
// error has been shown; a Mode of neither style shows nothing.
int RunFileDialog(FileDialogRequest& request);
