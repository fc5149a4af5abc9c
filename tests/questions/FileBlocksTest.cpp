#include "questions/FileBlocks.h"

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "questions/ReadError.h"
#include "tests/support/CutFile.h"
#include "tests/support/InjectedFault.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::size_t kBlock = FileBlocks::kBlockLength;

// Bytes that differ from block to block, so a block out of order shows.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t n = 0; n < size; ++n) bytes[n] = static_cast<char>(n * 7 + n / 4099);
  return bytes;
}

// Every block up to the end or an error, which must then be given again.
struct Taken {
  std::string bytes;
  std::size_t blocks = 0;
  int error = 0;
};

Taken TakeAll(FileBlocks& blocks) {
  Taken taken;
  for (;;) {
    const FileBlocks::Block block = blocks.Next();
    EXPECT_LE(block.size, kBlock);
    if (block.size == 0) {
      taken.error = block.error;
      const FileBlocks::Block again = blocks.Next();
      EXPECT_EQ(again.size, 0u);
      EXPECT_EQ(again.error, block.error);
      return taken;
    }
    taken.bytes.append(block.text, block.size);
    ++taken.blocks;
  }
}

class FileBlocksTest : public ::testing::Test {
 protected:
  int Open(const std::string& bytes) {
    dir.Write("file", bytes);
    const int file = open(dir.File("file").c_str(), O_RDONLY);
    EXPECT_GE(file, 0);
    return file;
  }

  TempDir dir;
  std::vector<char> ownBlock = std::vector<char>(kBlock + FileBlocks::kSpare);
};

// Files on either side of the read-ahead length, and many times the blocks read ahead.
TEST_F(FileBlocksTest, BlocksHoldTheFileInOrder) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kBlock, FileBlocks::kReadAheadFrom - 1,
                                 FileBlocks::kReadAheadFrom, 40 * kBlock + 17}) {
    const std::string bytes = Bytes(size);
    const int file = Open(bytes);
    {
      FileBlocks blocks(file, ownBlock.data(), FileBlocks::ReadsAhead(file));
      const Taken taken = TakeAll(blocks);
      EXPECT_EQ(taken.error, 0) << size;
      EXPECT_TRUE(taken.bytes == bytes) << size;
    }
    close(file);
  }
}

TEST_F(FileBlocksTest, PipeIsReadAsItComes) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string bytes = Bytes(5000);
  ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(ends[1]);
  FileBlocks blocks(ends[0], ownBlock.data(), FileBlocks::ReadsAhead(ends[0]));
  EXPECT_EQ(TakeAll(blocks).bytes, bytes);
  close(ends[0]);
}

// A read that fails part way, or a file cut by another program below what was read: the
// blocks before it come whole, then the error.
TEST_F(FileBlocksTest, FailedReadEndsTheBlocksWithItsError) {
  for (const std::size_t size : {FileBlocks::kReadAheadFrom - 1, 40 * kBlock}) {
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(testing::Message() << size << (cut ? " cut" : " read error"));
      const std::string bytes = Bytes(size);
      const int file = Open(bytes);
      {
        const InjectedFault fault =
            cut ? InjectedFault(FileCall::Read, 3, [this] { CutFile(dir.File("file"), kBlock); })
                : InjectedFault(FileCall::Read, 3, EIO);
        FileBlocks blocks(file, ownBlock.data(), FileBlocks::ReadsAhead(file));
        const Taken taken = TakeAll(blocks);
        EXPECT_EQ(taken.error, cut ? kFileCutShort : EIO);
        EXPECT_EQ(taken.blocks, 2u);
        EXPECT_TRUE(taken.bytes == bytes.substr(0, 2 * kBlock));
      }
      close(file);
    }
  }
}

// A file cut no lower than what was read, or one in /proc, which tells no size, ends well.
TEST_F(FileBlocksTest, OnlyAFileEndingBelowWhatWasReadIsCut) {
  const std::string bytes = Bytes(8 * kBlock);
  const int file = Open(bytes);
  {
    const InjectedFault fault(FileCall::Read, 3, [this] { CutFile(dir.File("file"), 3 * kBlock); });
    FileBlocks blocks(file, ownBlock.data(), FileBlocks::ReadsAhead(file));
    const Taken taken = TakeAll(blocks);
    EXPECT_EQ(taken.error, 0);
    EXPECT_TRUE(taken.bytes == bytes.substr(0, 3 * kBlock));
  }
  close(file);

  const int status = open("/proc/self/status", O_RDONLY);
  ASSERT_GE(status, 0);
  FileBlocks blocks(status, ownBlock.data(), FileBlocks::ReadsAhead(status));
  const Taken taken = TakeAll(blocks);
  EXPECT_EQ(taken.error, 0);
  EXPECT_FALSE(taken.bytes.empty());
  close(status);
}

// Blocks left untaken are not waited for.
TEST_F(FileBlocksTest, StoppingEarlyLeavesTheRestUnread) {
  const int file = Open(Bytes(400 * kBlock));
  {
    FileBlocks blocks(file, ownBlock.data(), FileBlocks::ReadsAhead(file));
    EXPECT_EQ(blocks.Next().size, kBlock);
  }
  EXPECT_LT(lseek(file, 0, SEEK_CUR), 40 * static_cast<off_t>(kBlock));
  close(file);
}

}  // namespace
