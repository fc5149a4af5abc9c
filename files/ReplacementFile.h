#pragma once

#include <string>
#include <string_view>

#include "files/FileVersion.h"

// A new version of a file, written beside it in the same folder, that takes the file's
// name only once it is complete and synced, so the file at that name is always one whole
// version. While it lives it holds an exclusive lock on the file it replaces; a lock held
// elsewhere refuses it, a file system without locks does not.
//
// The new file has no name while it is written where the file system allows it (a crash
// leaves nothing behind); otherwise it is written under a fixed hidden name beside the
// target, which the next replacement of the same file removes.
class ReplacementFile {
 public:
  // Whether an existing target that this process may not write is refused, as writing over
  // it would be, or replaced all the same (an old backup, which a save deletes).
  enum class ReadOnlyTarget { Refused, Replaced };

  // Opens the new file for target. An existing target gives it its mode, owner and group;
  // through a symbolic link the file it names is replaced. A target that is not a regular
  // file, or a folder that cannot take the new file, leaves it closed with Error() set.
  explicit ReplacementFile(const std::string& target,
                           ReadOnlyTarget readOnly = ReadOnlyTarget::Refused);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  bool IsOpen() const { return fd >= 0 || finished; }
  // The error number of the first step that failed.
  int Error() const { return error; }
  // Whether the new file has been renamed into place, even if a later step failed.
  bool Placed() const { return placed; }
  // The absolute path of what stood at the temporary name and could not be removed (a
  // folder, say); empty when nothing did.
  const std::string& Obstacle() const { return obstacle; }

  // Appends bytes; false when a write fails.
  bool Write(std::string_view bytes);
  // Makes the new file another name of the file at source instead of writing it, or a
  // copy of its bytes where the file system has no hard links or no unnamed files; then
  // it is finished.
  bool TakeContentsOf(const std::string& source);
  // Syncs and closes the new file, and gives it its temporary name; false when any fails.
  bool Finish();
  // Renames the finished file to path (its target, or another path in the same folder).
  bool MoveTo(const std::string& path);
  // MoveTo the target, then syncs the folder: the new version is in place and durable.
  bool Replace();

  const std::string& Target() const { return target; }
  // The version that was written, known once finished (unknown after TakeContentsOf's link).
  const FileVersion& Version() const { return version; }

 private:
  bool Fail(int errorNumber);
  // Removes what an earlier replacement left at the temporary name.
  bool ClearTemporaryName();
  bool GiveName();

  std::string target;
  std::string temporaryPath;
  std::string obstacle;
  FileVersion version;
  int fd = -1;
  int lockFd = -1;
  int error = 0;
  bool anonymous = false;
  bool named = false;
  bool finished = false;
  bool placed = false;
};

// Syncs the folder that holds path, so that renames in it survive a power cut: 0, or the
// error number.
int SyncFolderOf(const std::string& path);
