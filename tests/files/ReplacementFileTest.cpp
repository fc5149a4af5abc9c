#include "files/ReplacementFile.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

// The && chain stops at the first step that fails, so a target is not replaced after a failed
// write.
bool Replace(const std::string& target, const std::string& bytes) {
  ReplacementFile file(target);
  return file.IsOpen() && file.Write(bytes) && file.Finish() && file.Replace();
}

// Counts hidden names too, but not "." and ".." or the contents of subfolders, so a leftover
// working file raises the result.
std::size_t EntriesIn(const TempDir& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                                std::filesystem::directory_iterator()));
}

TEST(ReplacementFileTest, KeepsTheModeOwnerAndGroupOfTheFileItReplaces) {
  TempDir dir;
  dir.Write("bank.qus", "old");
  ASSERT_EQ(chmod(dir.File("bank.qus").c_str(), 0640), 0);
  // Giving a file to another owner normally takes root, so other users check only the mode.
  const bool mayGiveAway = geteuid() == 0;
  if (mayGiveAway) {
    ASSERT_EQ(chown(dir.File("bank.qus").c_str(), 1234, 5678), 0);
  }

  ASSERT_TRUE(Replace(dir.File("bank.qus"), "new"));
  struct stat status {};
  ASSERT_EQ(stat(dir.File("bank.qus").c_str(), &status), 0);
  // The mask drops the file type bits, which st_mode also holds.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  if (mayGiveAway) {
    EXPECT_EQ(status.st_uid, 1234u);
    EXPECT_EQ(status.st_gid, 5678u);
  }
  EXPECT_EQ(dir.Read("bank.qus"), "new");
  EXPECT_EQ(EntriesIn(dir), 1u);
}

// Where the folder cannot hold an unnamed file, the new version is written under a hidden
// name, and one that a crash left behind is removed by the next replacement.
TEST(ReplacementFileTest, WithoutUnnamedFilesAHiddenNameIsUsedAndCleanedUp) {
  TempDir dir;
  dir.Write("bank.qus", "old");
  dir.Write(".bank.qus.qvr-new", "left by a crash");
  {
    // Must exist before the ReplacementFile, whose constructor makes the open call that is to
    // fail.
    InjectedFault noUnnamedFiles(FileCall::Open, 1, EOPNOTSUPP);
    ReplacementFile file(dir.File("bank.qus"));
    ASSERT_TRUE(file.IsOpen());
    // Already empty before the first write, so the crashed run's bytes cannot end up in the new
    // version.
    EXPECT_EQ(dir.Read(".bank.qus.qvr-new"), "");
    ASSERT_TRUE(file.Write("new") && file.Finish() && file.Replace());
  }
  EXPECT_EQ(dir.Read("bank.qus"), "new");
  EXPECT_EQ(EntriesIn(dir), 1u);

  // Abandoned before it is placed, it leaves nothing.
  {
    InjectedFault noUnnamedFiles(FileCall::Open, 1, EOPNOTSUPP);
    ReplacementFile file(dir.File("bank.qus"));
    ASSERT_TRUE(file.Write("unfinished"));
  }
  EXPECT_EQ(dir.Read("bank.qus"), "new");
  EXPECT_EQ(EntriesIn(dir), 1u);
}

// A file system without unnamed files or hard links (a FAT memory stick) gets a copy in
// place of a second name.
TEST(ReplacementFileTest, WithoutUnnamedFilesOrLinksTheContentsOfAFileAreCopied) {
  TempDir dir;
  dir.Write("bank.qus", "current");
  dir.Write("bank.qbk", "older");
  {
    InjectedFault noUnnamedFiles(FileCall::Open, 1, EOPNOTSUPP);
    InjectedFault noLinks(FileCall::Link, 1, EPERM);
    ReplacementFile backup(dir.File("bank.qbk"));
    // Stands in for Write and Finish; Replace follows directly.
    ASSERT_TRUE(backup.TakeContentsOf(dir.File("bank.qus")));
    ASSERT_TRUE(backup.Replace());
  }
  EXPECT_EQ(dir.Read("bank.qbk"), "current");
  EXPECT_EQ(dir.Read("bank.qus"), "current");
  EXPECT_EQ(EntriesIn(dir), 2u);
}

TEST(ReplacementFileTest, ThroughALinkTheFileItNamesIsReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "real");
  dir.Write("real/bank.qus", "old");
  std::filesystem::create_symlink(dir.Path() / "real" / "bank.qus", dir.Path() / "link.qus");

  ASSERT_TRUE(Replace(dir.File("link.qus"), "new"));
  // Renaming onto the link's own path would have turned it into a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link.qus"));
  EXPECT_EQ(dir.Read("real/bank.qus"), "new");
}

TEST(ReplacementFileTest, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "folder");
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const std::pair<const char*, int> cases[] = {{"folder", EISDIR}, {"pipe", EINVAL}};
  for (const auto& [name, error] : cases) {
    ReplacementFile file(dir.File(name));
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_EQ(file.Error(), error) << name;
  }
}

// What cannot be removed at the temporary name stops the replacement, with or without unnamed
// files, and is named so the user can take it away.
TEST(ReplacementFileTest, AnObstacleAtTheTemporaryNameIsNamed) {
  TempDir dir;
  dir.Write("bank.qus", "old");
  std::filesystem::create_directory(dir.Path() / ".bank.qus.qvr-new");
  dir.Write(".bank.qus.qvr-new/kept", "kept");
  for (const int openFault : {0, EOPNOTSUPP}) {
    SCOPED_TRACE(openFault);
    const InjectedFault noUnnamedFiles(FileCall::Open, openFault == 0 ? 0 : 1, openFault);
    ReplacementFile file(dir.File("bank.qus"));
    EXPECT_FALSE(file.Write("new") && file.Finish() && file.Replace());
    EXPECT_EQ(file.Error(), EISDIR);
    EXPECT_EQ(file.Obstacle(), dir.File(".bank.qus.qvr-new"));
    EXPECT_FALSE(file.Placed());
  }
  EXPECT_EQ(dir.Read("bank.qus"), "old");
  EXPECT_EQ(dir.Read(".bank.qus.qvr-new/kept"), "kept");
}

// A failing sync of the folder comes after the rename: the new version is in place.
TEST(ReplacementFileTest, AFailedSyncOfTheFolderLeavesTheNewVersionPlaced) {
  TempDir dir;
  dir.Write("bank.qus", "old");
  const InjectedFault folderSync(FileCall::Fsync, 2, EIO);
  ReplacementFile file(dir.File("bank.qus"));
  ASSERT_TRUE(file.Write("new") && file.Finish());
  EXPECT_FALSE(file.Placed());
  EXPECT_FALSE(file.Replace());
  EXPECT_TRUE(file.Placed());
  EXPECT_EQ(file.Error(), EIO);
  EXPECT_TRUE(file.Obstacle().empty());
  EXPECT_EQ(dir.Read("bank.qus"), "new");
  EXPECT_EQ(EntriesIn(dir), 1u);
}

}  // namespace
