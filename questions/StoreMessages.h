#pragma once

#include <string>
#include <string_view>

class ReplacementFile;
class TWindow;

// Texts of the question store's message boxes. Texts ending in " --" are followed by the
// error's description.
inline constexpr std::string_view kStoreMessageTitle = "TQVREApp response";
inline constexpr std::string_view kInputCloseErrorText = "Error closing input file! --";
inline constexpr std::string_view kInputOpenErrorText = "Error opening input file! --";
inline constexpr std::string_view kOutputFileErrorText = "Something is wrong with the output file";
inline constexpr std::string_view kRewriteErrorText = "Rewrite file error! --";
inline constexpr std::string_view kRenameError1Text = "Rename file error 1 --";
inline constexpr std::string_view kDeleteBackupErrorText = "Error deleting old backup file! --";
inline constexpr std::string_view kRenameError2Text = "Rename file error 2 --";
inline constexpr std::string_view kNotDurableText =
    "The new version of the file is in place but may not survive a power cut --";

// Shows text in the store's box: question-mark icon, OK button, the store's title.
void ShowStoreMessage(TWindow* owner, std::string_view text);
// Shows text followed by the description of errorNumber.
void ShowStoreError(TWindow* owner, std::string_view text, int errorNumber);
// text, and a line after it that names what stood at the temporary name of file's new
// version and could not be removed, when anything did.
std::string NamingObstacle(std::string text, const ReplacementFile& file);
