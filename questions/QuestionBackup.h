#pragma once

#include <string>
#include <string_view>

class TWindow;

// path with the extension of its file name (from the last dot on, possibly empty)
// replaced by ".qbk".
std::string BackupPathOf(std::string_view path);

// Renames oldPath to newPath, deleting a file already at newPath first. Gives 0 when
// renamed, otherwise the error number (its message, owned by owner, has been shown).
int RenameToBackup(const std::string& oldPath, const std::string& newPath, TWindow* owner);

// Makes CurrentFilePath() its own backup, then writes the questions to it. Gives 1 when
// done, 0 when not; when the rename fails nothing is written.
int SaveWithBackup(TWindow* owner);
