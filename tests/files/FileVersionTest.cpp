#include "files/FileVersion.h"

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "files/ReplacementFile.h"
#include "tests/support/TempDir.h"

namespace {

FileVersion VersionOf(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const FileVersion version = VersionOfOpenFile(fd);
  close(fd);
  return version;
}

// Gives the file back the time stamp it had, as a change within one tick of the clock leaves it.
void StampAs(const std::string& path, const FileVersion& version) {
  const timespec times[2] = {version.modified, version.modified};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct Change {
  const char* name;
  const char* newBytes;  // written in place; nullptr for a replacement by rename
  bool sameStamp;
  bool changed;
};

TEST(FileVersionTest, ChangesOfAnotherProgramAreSeen) {
  const Change changes[] = {
      {"the same bytes again", "questions", true, false},
      {"other bytes of the same length", "Questions", true, true},
      {"a longer file", "questions!", false, true},
      {"a replacement", nullptr, true, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    TempDir dir;
    dir.Write("bank.qus", "questions");
    const std::string path = dir.File("bank.qus");
    const FileVersion opened = VersionOf(path);
    ASSERT_TRUE(opened.known);
    EXPECT_FALSE(ChangedOnDisk(path, opened));
    if (change.newBytes != nullptr) {
      const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
      ASSERT_EQ(write(fd, change.newBytes, std::string(change.newBytes).size()),
                static_cast<ssize_t>(std::string(change.newBytes).size()));
      close(fd);
    } else {
      dir.Write("other.qus", "questions");
      ASSERT_EQ(rename(dir.File("other.qus").c_str(), path.c_str()), 0);
    }
    if (change.sameStamp) StampAs(path, opened);
    EXPECT_EQ(ChangedOnDisk(path, opened), change.changed);
  }
}

TEST(FileVersionTest, AStampFromAnEarlierTickNeedsNoHash) {
  TempDir dir;
  dir.Write("bank.qus", "questions");
  const std::string path = dir.File("bank.qus");
  FileVersion old = VersionOf(path);
  old.modified.tv_sec -= 10;
  StampAs(path, old);
  EXPECT_FALSE(VersionOf(path).hashed);
}

TEST(FileVersionTest, AFinishedReplacementKnowsTheVersionItWrote) {
  TempDir dir;
  dir.Write("bank.qus", "old");
  ReplacementFile file(dir.File("bank.qus"));
  ASSERT_TRUE(file.Write("new") && file.Finish() && file.Replace());
  ASSERT_TRUE(file.Version().known);
  EXPECT_FALSE(ChangedOnDisk(dir.File("bank.qus"), file.Version()));
  dir.Write("bank.qus", "newer");
  EXPECT_TRUE(ChangedOnDisk(dir.File("bank.qus"), file.Version()));
}

}  // namespace
