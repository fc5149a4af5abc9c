#pragma once

#include <string>
#include <string_view>

class ReplacementFile;
class TWindow;

// path with the extension of its file name (from the last dot on, possibly empty)
// replaced by ".qbk".
std::string BackupPathOf(std::string_view path);

// Rotates a finished new version in: the file at currentPath becomes the backup at
// backupPath (replacing an older one) and newVersion takes currentPath, with the folder
// synced after. At every step both names hold a whole version; a failure before the folder's
// sync leaves both as they were. Once the new version has the name, OpenedVersion() is it.
// Gives what SaveWithBackup gives (a message, owned by owner, has been shown for any but
// kSaved).
int RenameToBackup(const std::string& currentPath, const std::string& backupPath,
                   ReplacementFile& newVersion, TWindow* owner);

// Writes the questions as the new version of CurrentFilePath(), keeping the version it
// replaces as its backup. Gives kSaved when done, kSavedNotDurable when only the folder's
// sync after failed, kSaveFailed when not; after a failure the file and its backup are as
// they were and the questions are still in memory.
int SaveWithBackup(TWindow* owner);
