#pragma once

#include <cstdint>
#include <string>

class TWindow;

// Dialog styles of a request.
inline constexpr std::int16_t kFileDialogOpenStyle = 1;
inline constexpr std::int16_t kFileDialogSaveStyle = 2;

// What the file commands ask of the file dialog, and what it answers. A field that a command
// does not set keeps what the previous command put there.
struct FileDialogRequest {
  std::string InitialDir;  // in: start directory, empty for the current one; out: the chosen
                           // file's directory, with its trailing separator
  std::string FilePath;    // out: the full path of the chosen file
  std::string Title;       // empty: the dialog's standard title
  std::uint16_t FilterResource = 0;  // string resource with the filter list; 0: none given
  std::int32_t FilterIndex = 0;      // in: 1-based filter shown first, 0 for 1; out: the one shown
  std::int16_t Mode = 0;             // kFileDialogOpenStyle or kFileDialogSaveStyle
  std::uint32_t Flags = 0;           // OFN_ flags; 0: the defaults of the mode
  TWindow* Owner = nullptr;          // owner of the filter error messages
  std::string DefaultExtension;      // added to a typed name without an extension
};

// The program's one request, alive for the whole run.
FileDialogRequest& TheFileDialogRequest();

// Where a dialog starts when its request's InitialDir is empty; empty for the current directory.
std::string& DefaultInitialDir();
