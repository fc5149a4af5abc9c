/*
 * Turns the shared request into options for the file dialog, shows it, and writes the answer back.
 * The mode is checked first, then the start directory, filters, title and flags are worked out,
 * each with a fallback for an empty or zero field. The request's answer fields change only when a
 * file was chosen.
 */
#include "shell/RunFileDialog.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "windowing/FileDialog.h"
#include "windowing/MessageBox.h"
#include "windowing/Resources.h"

namespace {

constexpr unsigned kDefaultOpenFlags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr unsigned kDefaultSaveFlags =
    OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP;

// The list's last character separates its texts: description, pattern, description, ...,
// and an empty description ends it. A description without a pattern is dropped.
std::vector<FileDialogFilter> ParseFilterList(std::string_view list) {
  // "All QVR Files|*.qus|Backup file|*.qbk|" splits into four texts and gives two filters.
  // "A|*.a|B|" splits into three and gives only the first, as B has no partner.
  std::vector<FileDialogFilter> filters;
  if (list.empty()) return filters;
  const char separator = list.back();
  std::vector<std::string_view> texts;
  for (std::size_t start = 0; start < list.size();) {
    // The list ends in its separator, so the search finds one for each start inside the list.
    const std::size_t end = std::min(list.find(separator, start), list.size());
    texts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  // Testing i + 1 keeps the pattern index in range; the empty description stops the loop even if
  // texts follow it.
  for (std::size_t i = 0; i + 1 < texts.size() && !texts[i].empty(); i += 2) {
    filters.push_back({std::string(texts[i]), std::string(texts[i + 1])});
  }
  return filters;
}

void ShowFilterError(TWindow* owner, std::string_view text) {
  ShowPlainMessageBox(owner, text, "Message Dispatched", MB_YESNO | MB_ICONQUESTION);
}

std::string StartDirectory(const std::string& initialDir) {
  // The request's own directory comes first, then the program-wide default, then the current
  // directory. If that cannot be read either, the result is empty.
  if (!initialDir.empty()) return initialDir;
  if (!DefaultInitialDir().empty()) return DefaultInitialDir();
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string() : current.string();
}

// The chosen file's directory, ending in the separator.
std::string DirectoryOf(const std::string& path) {
  std::string directory = std::filesystem::path(path).parent_path().string();
  // "/home/a.qus" gives "/home" and gets a separator; "/a.qus" gives "/", which already ends in
  // one.
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

}  // namespace

int RunFileDialog(FileDialogRequest& request) {
  // Tested before anything is shown or changed, so a bad mode leaves the request untouched.
  if (request.Mode != kFileDialogOpenStyle && request.Mode != kFileDialogSaveStyle) {
    return kFileDialogBadMode;
  }
  const bool open = request.Mode == kFileDialogOpenStyle;

  FileDialogOptions options;
  options.startDirectory = StartDirectory(request.InitialDir);
  if (request.FilterResource == 0) {
    // A missing or unreadable filter list is reported but does not stop the command: the dialog
    // still opens, without filters.
    ShowFilterError(request.Owner, "ERROR - File filter criteria not provided");
  } else if (const std::string list = LoadStringResource(request.FilterResource); list.empty()) {
    ShowFilterError(request.Owner, "Cannot read file filter string from EXE file");
  } else {
    options.filters = ParseFilterList(list);
  }
  options.title = request.Title;
  options.owner = ActiveWindow();
  options.filterIndex = request.FilterIndex == 0 ? 1 : request.FilterIndex;
  options.defaultExtension = request.DefaultExtension;
  // Flags set by the command replace the defaults as a whole; they are not added to them.
  options.flags = request.Flags != 0 ? request.Flags : open ? kDefaultOpenFlags : kDefaultSaveFlags;
  options.mode = open ? FileDialogMode::Open : FileDialogMode::Save;

  const FileDialogOutcome outcome = ShowFileDialog(options);
  if (outcome.ending == FileDialogEnding::Chosen) {
    // The request is the shared object, so these values outlive the call, and a command that does
    // not reset them meets them again.
    request.FilePath = outcome.path;
    request.InitialDir = DirectoryOf(outcome.path);
    request.FilterIndex = outcome.filterIndex;
    return kFileDialogChosen;
  }
  // An ending without a file and without an error code is the user's cancel.
  if (outcome.ending == FileDialogEnding::Cancelled || outcome.errorCode == 0) {
    return kFileDialogCancelled;
  }
  // Reached only with a non-zero error code; the caller need not report the failure again.
  ShowPlainMessageBox(ActiveWindow(), "Common Dialog Error# " + std::to_string(outcome.errorCode),
                      "NWFILDLG Error", MB_OK | MB_ICONQUESTION);
  return kFileDialogFailed;
}
