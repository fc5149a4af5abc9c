#include "questions/FileBlocks.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include <sys/stat.h>

#include "files/ReadFully.h"
#include "questions/ReadError.h"

namespace {

// 65,536 + 3 = 65,539 bytes, so the 8 slots take 524,312.
constexpr std::size_t kSlotLength = FileBlocks::kBlockLength + FileBlocks::kSpare;

bool Ended(const FileBlocks::Block& block) { return block.size == 0; }

// The size of the file, or 0 when it has none to give.
off_t SizeOf(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

}  // namespace

bool FileBlocks::ReadsAhead(int file) {
  return static_cast<std::size_t>(SizeOf(file)) >= kReadAheadFrom;
}

FileBlocks::FileBlocks(int file, char* ownBlock, bool readAhead)
    : file(file), ownBlock(ownBlock), sizeAtStart(SizeOf(file)) {
  if (!readAhead) return;
  // Left as it comes: a small file's read ahead touches the pages of the slots it uses only.
  slotText.reset(new (std::nothrow) char[kAhead * kSlotLength]);
  // Without the memory or a thread for it, the file is read on the calling thread.
  if (!slotText) return;
  try {
    reader = std::thread(&FileBlocks::ReadAhead, this);
  } catch (const std::system_error&) {
  }
}

FileBlocks::~FileBlocks() {
  if (!reader.joinable()) return;
  // Must precede the join, which would otherwise wait for a reader that is itself waiting for a
  // free slot.
  ring.Stop();
  reader.join();
}

FileBlocks::Block FileBlocks::ReadBlock(char* text) {
  const ssize_t got = ReadFully(file, text, kBlockLength);
  if (got > 0) {
    bytesRead += got;
    return Block{text, static_cast<std::size_t>(got), 0};
  }
  if (got < 0) return Block{text, 0, errno};
  // A file in /proc tells no size: only one that shrank below what was read was cut.
  const off_t sizeAtEnd = SizeOf(file);
  const bool cut = sizeAtEnd < bytesRead && sizeAtEnd < sizeAtStart;
  return Block{text, 0, cut ? kFileCutShort : 0};
}

void FileBlocks::ReadAhead() {
  while (const std::optional<std::size_t> slot = ring.SlotToFill()) {
    char* const text = slotText.get() + *slot * kSlotLength;
    slots[*slot] = ReadBlock(text);
    // The bytes behind the block may be read: never ones that no write put there.
    std::memset(text + slots[*slot].size, 0, kSpare);
    const bool end = Ended(slots[*slot]);
    ring.Filled();
    if (end) return;
  }
}

FileBlocks::Block FileBlocks::Next() {
  if (!ended) {
    last = reader.joinable() ? slots[ring.SlotToTake()] : ReadBlock(ownBlock);
    ended = Ended(last);
  }
  return last;
}
