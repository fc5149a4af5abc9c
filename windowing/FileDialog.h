#pragma once

#include <functional>
#include <string>
#include <vector>

class TWindow;

// Option flags of the file dialog, by the values the program's requests carry.
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x0002;  // ask before an existing file is chosen
inline constexpr unsigned OFN_HIDEREADONLY = 0x0004;     // no read-only box (there is none here)
inline constexpr unsigned OFN_SHOWHELP = 0x0010;         // a Help button
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x0800;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;

// Error code of a file dialog that could not be shown at all.
inline constexpr unsigned kFileDialogCannotStart = 0x0002;

// Folder chooses an existing folder; it shows folders only and takes no filters.
enum class FileDialogMode { Open, Save, Folder };

struct FileDialogFilter {
  std::string description;
  std::string pattern;  // one or more wildcard patterns separated by ';'
  bool operator==(const FileDialogFilter&) const = default;
};

struct FileDialogOptions {
  TWindow* owner = nullptr;    // null: the active window
  std::string startDirectory;  // empty: the current directory
  std::string title;           // empty: the standard title of the mode
  std::vector<FileDialogFilter> filters;
  int filterIndex = 1;  // 1-based; out of range shows the first
  FileDialogMode mode = FileDialogMode::Open;
  std::string defaultExtension;  // added, after a dot, to a typed name without an extension
  unsigned flags = 0;
};

enum class FileDialogEnding { Chosen, Cancelled, Failed };

struct FileDialogOutcome {
  FileDialogEnding ending = FileDialogEnding::Cancelled;
  std::string path;     // Chosen: the full path
  int filterIndex = 1;  // Chosen: the filter shown at that moment, 1-based
  unsigned errorCode = 0;  // Failed: why
};

// Shows the file dialog modally. Patterns match file names in any case.
FileDialogOutcome ShowFileDialog(const FileDialogOptions& options);

// Test seam: while a responder is set, every file dialog goes to it instead of the screen.
// An empty responder restores the real dialog.
using FileDialogResponder = std::function<FileDialogOutcome(const FileDialogOptions&)>;
void SetFileDialogResponder(FileDialogResponder responder);
