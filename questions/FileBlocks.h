#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <thread>

#include <sys/types.h>

#include "questions/SlotRing.h"

// The blocks of an open file, in order, each followed by kSpare bytes that may be read. A
// large regular file is read ahead on a thread of its own, so that the kernel's copy of the
// next blocks overlaps the work on this one.
class FileBlocks {
 public:
  static constexpr std::size_t kBlockLength = 64 * 1024;
  static constexpr std::size_t kSpare = 3;  // for a look past the end of a line
  // Regular files this long or longer are read ahead; for smaller ones a thread costs more
  // than it saves. The fuzz build lowers it, so that its few-line inputs are read ahead too.
#ifdef QVR_READ_AHEAD_FROM
  static constexpr std::size_t kReadAheadFrom = QVR_READ_AHEAD_FROM;
#else
  static constexpr std::size_t kReadAheadFrom = 4 * kBlockLength;
#endif

  struct Block {
    const char* text = nullptr;
    std::size_t size = 0;  // 0 at the end of the file
    // The error number that stopped the reading, or 0; kFileCutShort when the file ended
    // below the bytes already read from it.
    int error = 0;
  };

  // readAhead as ReadsAhead gives it for the file. Read on the calling thread, the blocks go
  // into ownBlock, kBlockLength + kSpare bytes.
  FileBlocks(int file, char* ownBlock, bool readAhead);
  ~FileBlocks();
  FileBlocks(const FileBlocks&) = delete;
  FileBlocks& operator=(const FileBlocks&) = delete;

  // True for a file to read ahead: a large regular one.
  static bool ReadsAhead(int file);

  // The next block, valid until the next call; after the end or an error, that again.
  Block Next();

 private:
  static constexpr std::size_t kAhead = 8;  // the most blocks read and not yet handed back

  Block ReadBlock(char* text);
  // The reader's thread.
  void ReadAhead();

  const int file;
  char* const ownBlock;
  off_t sizeAtStart = 0;
  off_t bytesRead = 0;  // by the one thread that reads
  Block last;  // the block Next gave last
  bool ended = false;

  // Reading ahead: each block is read into the slot the ring gives.
  std::unique_ptr<char[]> slotText;
  std::array<Block, kAhead> slots;
  SlotRing ring{kAhead};
  std::thread reader;
};
