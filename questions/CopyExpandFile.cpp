#include "questions/CopyExpandFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ReplacementFile.h"
#include "questions/RegularFile.h"
#include "windowing/MessageBox.h"

namespace {

constexpr std::array<unsigned char, 8> kSzddMagic = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
// Magic, method byte, the file name's missing character, little-endian expanded length.
constexpr std::size_t kSzddHeaderSize = 14;
constexpr unsigned char kSzddMethodLz = 'A';
constexpr std::int64_t kLargestResult = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kCopyBufferSize = 256 * 1024;

// A failure to make or place a file: a full disk or quota says so, anything else means the
// destination cannot be written where it was asked for.
std::int32_t CreateFailure(int error) {
  return error == ENOSPC || error == EDQUOT ? kCopyNoSpace : kCopyDestinationInvalid;
}

// The source, open for reading when it is a regular file; closed when it goes.
class SourceFile {
 public:
  explicit SourceFile(const std::string& path) : fd(OpenRegularFile(path)) {}
  ~SourceFile() {
    if (fd >= 0) ::close(fd);
  }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  int Descriptor() const { return fd; }

  // A byte count, 0 at the end, or -1 on a read error.
  ssize_t Read(void* buffer, std::size_t bytes) {
    ssize_t got;
    do {
      got = ::read(fd, buffer, bytes);
    } while (got < 0 && errno == EINTR);
    return got;
  }

 private:
  int fd;
};

// The new destination, written in blocks however small the pieces handed to it (the
// expander hands over one byte at a time), taking no byte beyond its limit.
class CopySink {
 public:
  CopySink(ReplacementFile& file, std::int64_t limit)
      : file(file), buffer(new char[kCopyBufferSize]), limit(limit) {
    SetFastRoom();
  }

  std::int64_t Written() const { return flushed + static_cast<std::int64_t>(used); }
  bool Overflowed() const { return overflowed; }

  // One byte while the block has room well inside the limit; false, doing nothing, when not.
  bool TryPutByte(char byte) {
    if (used >= fastRoom) return false;
    buffer[used++] = byte;
    return true;
  }

  bool Write(const void* bytes, std::size_t count) {
    if (Written() + static_cast<std::int64_t>(count) > limit) {
      overflowed = true;
      return false;
    }
    const char* next = static_cast<const char*>(bytes);
    while (count > 0) {
      const std::size_t room = std::min(count, kCopyBufferSize - used);
      std::memcpy(buffer.get() + used, next, room);
      used += room;
      next += room;
      count -= room;
      if (used == kCopyBufferSize && !Flush()) return false;
    }
    return true;
  }

  bool Flush() {
    const bool done = file.Write(std::string_view(buffer.get(), used));
    flushed += static_cast<std::int64_t>(used);
    used = 0;
    SetFastRoom();
    return done;
  }

 private:
  void SetFastRoom() {
    fastRoom = static_cast<std::size_t>(
        std::min<std::int64_t>(kCopyBufferSize - 1, std::max<std::int64_t>(0, limit - flushed)));
  }

  ReplacementFile& file;
  std::unique_ptr<char[]> buffer;
  std::int64_t limit;
  std::int64_t flushed = 0;
  std::size_t used = 0;
  std::size_t fastRoom = 0;
  bool overflowed = false;
};

// The expander's file handle, behind mspack's opaque one: the source it reads or the copy it
// writes, with what went wrong on either side, so that a failure of ours is never mistaken
// for the expander's.
struct ExpanderFile {
  SourceFile* source = nullptr;
  CopySink* sink = nullptr;
  bool readFailed = false;
  bool writeFailed = false;
};

// The expander is handed our own handles in place of file names.
const char* HandleName(ExpanderFile& file) { return reinterpret_cast<const char*>(&file); }
ExpanderFile* FileOf(mspack_file* handle) { return reinterpret_cast<ExpanderFile*>(handle); }

mspack_file* OpenHandle(mspack_system*, const char* name, int) {
  return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}

void CloseHandle(mspack_file*) {}

int ReadHandle(mspack_file* handle, void* buffer, int bytes) {
  ExpanderFile* file = FileOf(handle);
  if (file->source == nullptr || bytes < 0) return -1;
  const ssize_t got = file->source->Read(buffer, static_cast<std::size_t>(bytes));
  if (got < 0) file->readFailed = true;
  return static_cast<int>(got);
}

// The writes that do not fit the block: kept out of WriteHandle, so that its one-byte path
// stays a leaf.
[[gnu::noinline]] int WriteBlock(ExpanderFile* file, void* buffer, int bytes) {
  if (file->sink == nullptr || bytes < 0) return -1;
  if (!file->sink->Write(buffer, static_cast<std::size_t>(bytes))) {
    file->writeFailed = !file->sink->Overflowed();
    return -1;
  }
  return bytes;
}

int WriteHandle(mspack_file* handle, void* buffer, int bytes) {
  ExpanderFile* file = FileOf(handle);
  if (bytes == 1 && file->sink != nullptr &&
      file->sink->TryPutByte(*static_cast<const char*>(buffer))) {
    return 1;
  }
  return WriteBlock(file, buffer, bytes);
}

int SeekHandle(mspack_file* handle, off_t offset, int mode) {
  ExpanderFile* file = FileOf(handle);
  if (file->source == nullptr) return -1;
  const int whence = mode == MSPACK_SYS_SEEK_START ? SEEK_SET
                     : mode == MSPACK_SYS_SEEK_CUR ? SEEK_CUR
                                                   : SEEK_END;
  return ::lseek(file->source->Descriptor(), offset, whence) < 0 ? -1 : 0;
}

off_t TellHandle(mspack_file* handle) {
  ExpanderFile* file = FileOf(handle);
  return file->source == nullptr ? -1 : ::lseek(file->source->Descriptor(), 0, SEEK_CUR);
}

void IgnoreMessage(mspack_file*, const char*, ...) {}
void* Allocate(mspack_system*, std::size_t bytes) { return std::malloc(bytes); }
void Release(void* block) { std::free(block); }
void CopyBytes(void* from, void* to, std::size_t bytes) { std::memmove(to, from, bytes); }

mspack_system handleSystem = {
    .open = OpenHandle,
    .close = CloseHandle,
    .read = ReadHandle,
    .write = WriteHandle,
    .seek = SeekHandle,
    .tell = TellHandle,
    .message = IgnoreMessage,
    .alloc = Allocate,
    .free = Release,
    .copy = CopyBytes,
    .null_ptr = nullptr,
};

std::int32_t CodeOfExpanderError(int error) {
  switch (error) {
    case MSPACK_ERR_OK: return 0;
    case MSPACK_ERR_NOMEMORY: return kCopyNoMemory;
    case MSPACK_ERR_ARGS: return kCopyOutOfRange;
    case MSPACK_ERR_READ:
    case MSPACK_ERR_SEEK:
    case MSPACK_ERR_SIGNATURE:
    case MSPACK_ERR_DATAFORMAT:
    case MSPACK_ERR_DECRUNCH: return kCopyFormatInvalid;
    default: return kCopyInternalError;
  }
}

std::int32_t CopyPlain(SourceFile& source, CopySink& copy) {
  std::vector<char> buffer(kCopyBufferSize);
  for (;;) {
    const ssize_t got = source.Read(buffer.data(), buffer.size());
    if (got < 0) return kCopyFormatInvalid;
    if (got == 0) return 0;
    if (copy.Written() + got > kLargestResult) return kCopyOutOfRange;
    if (!copy.Write(buffer.data(), static_cast<std::size_t>(got))) return kCopyNoSpace;
  }
}

// libmspack takes input that ends early, or runs on, as a good file; only an output of
// exactly the header's length counts as an expansion here.
std::int32_t Expand(SourceFile& source, CopySink& copy, std::int64_t length) {
  if (::lseek(source.Descriptor(), 0, SEEK_SET) != 0) return kCopyFormatInvalid;
  msszdd_decompressor* expander = mspack_create_szdd_decompressor(&handleSystem);
  if (expander == nullptr) return kCopyNoMemory;
  ExpanderFile input{.source = &source};
  ExpanderFile output{.sink = &copy};
  int error = MSPACK_ERR_OK;
  msszddd_header* header = expander->open(expander, HandleName(input));
  if (header == nullptr) {
    error = expander->last_error(expander);
  } else {
    error = expander->extract(expander, header, HandleName(output));
    expander->close(expander, header);
  }
  mspack_destroy_szdd_decompressor(expander);

  if (input.readFailed || copy.Overflowed()) return kCopyFormatInvalid;
  if (output.writeFailed) return kCopyNoSpace;
  if (error != MSPACK_ERR_OK) return CodeOfExpanderError(error);
  return copy.Written() == length ? 0 : kCopyFormatInvalid;
}

std::string CopyErrorText(std::int32_t code) {
  switch (code) {
    case kCopySourceInvalid: return "Source filename invalid.";
    case kCopyDestinationInvalid: return "Destination filename invalid.";
    case kCopyFormatInvalid: return "The source file format was not valid.";
    case kCopyNoSpace: return "Insufficient space for the output file.";
    case kCopyNoMemory: return "Insufficient memory for the copy operation.";
    case kCopyInternalError: return "Internal data structur error.";
    case kCopyOutOfRange: return "The input parameter is out of the allowable range.";
    case kCopyUnknownAlgorithm: return "Unknown compression algorithm on source file.";
    default: return "Unknown LZCOPY error.";
  }
}

}  // namespace

std::int32_t CopyExpandFile(const std::string& source, const std::string& destination) {
  SourceFile input(source);
  struct stat status {};
  if (input.Descriptor() < 0 || ::fstat(input.Descriptor(), &status) != 0) return kCopySourceInvalid;

  std::array<unsigned char, kSzddHeaderSize> header{};
  const ssize_t headerBytes = ::pread(input.Descriptor(), header.data(), header.size(), 0);
  if (headerBytes < 0) return kCopyFormatInvalid;
  const bool compressed = static_cast<std::size_t>(headerBytes) >= kSzddMagic.size() &&
                          std::equal(kSzddMagic.begin(), kSzddMagic.end(), header.begin());
  std::int64_t length = 0;
  if (compressed) {
    if (static_cast<std::size_t>(headerBytes) < kSzddHeaderSize) return kCopyFormatInvalid;
    if (header[8] != kSzddMethodLz) return kCopyUnknownAlgorithm;
    length = std::int64_t{header[10]} | std::int64_t{header[11]} << 8 |
             std::int64_t{header[12]} << 16 | std::int64_t{header[13]} << 24;
    if (length > kLargestResult) return kCopyOutOfRange;
  } else if (status.st_size > kLargestResult) {
    return kCopyOutOfRange;
  }

  ReplacementFile file(destination);
  if (!file.IsOpen()) return CreateFailure(file.Error());
  CopySink copy(file, compressed ? length : kLargestResult);
  const std::int32_t failure = compressed ? Expand(input, copy, length) : CopyPlain(input, copy);
  if (failure != 0) return failure;
  if (!copy.Flush() || !file.Finish()) return kCopyNoSpace;
  if (!file.Replace()) return CreateFailure(file.Error());
  return static_cast<std::int32_t>(copy.Written());
}

void ShowCopyError(std::int32_t code, TWindow* owner) {
  ShowMessageBox(owner, " " + CopyErrorText(code), "LzCopy Error", MB_OK | MB_ICONQUESTION);
}
