#include "questions/CopyExpandFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/ReplacementFile.h"
#include "questions/RegularFile.h"
#include "windowing/MessageBox.h"

namespace {

constexpr std::string_view kSzddMagic("SZDD\x88\xF0\x27\x33", 8);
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

// Reads the whole of a regular file into bytes: 0, or the code of the failure.
std::int32_t ReadSource(const std::string& path, std::string& bytes) {
  const int fd = OpenRegularFile(path);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    if (fd >= 0) ::close(fd);
    return kCopySourceInvalid;
  }
  // A source too large to give a result is refused before any of it is read.
  if (status.st_size > kLargestResult) {
    ::close(fd);
    return kCopyOutOfRange;
  }
  const int error = ReadToEnd(fd, bytes);
  ::close(fd);
  if (error == ENOMEM) return kCopyNoMemory;
  if (error != 0) return kCopyFormatInvalid;
  // So is one that grew past the limit while it was read.
  return bytes.size() > static_cast<std::size_t>(kLargestResult) ? kCopyOutOfRange : 0;
}

// The new destination, written in blocks however small the pieces handed to it (the
// expander hands over one byte at a time), taking no byte beyond its limit.
class CopySink {
 public:
  // A block of at most kCopyBufferSize bytes, less when the whole copy is smaller.
  CopySink(const ByteSink& put, std::int64_t limit, std::size_t expected)
      : put(put),
        capacity(std::clamp<std::size_t>(expected, 1, kCopyBufferSize)),
        buffer(new char[capacity]),
        limit(limit) {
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
      const std::size_t room = std::min(count, capacity - used);
      std::memcpy(buffer.get() + used, next, room);
      used += room;
      next += room;
      count -= room;
      if (used == capacity && !Flush()) return false;
    }
    return true;
  }

  bool Flush() {
    const bool done = used == 0 || put(std::string_view(buffer.get(), used));
    flushed += static_cast<std::int64_t>(used);
    used = 0;
    SetFastRoom();
    return done;
  }

 private:
  void SetFastRoom() {
    fastRoom = static_cast<std::size_t>(
        std::min<std::int64_t>(capacity - 1, std::max<std::int64_t>(0, limit - flushed)));
  }

  const ByteSink& put;
  const std::size_t capacity;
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
  const std::string_view* source = nullptr;
  std::size_t position = 0;
  CopySink* sink = nullptr;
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
  const std::size_t got = std::min(static_cast<std::size_t>(bytes), file->source->size() - file->position);
  std::memcpy(buffer, file->source->data() + file->position, got);
  file->position += got;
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
  const off_t base = mode == MSPACK_SYS_SEEK_START ? 0
                     : mode == MSPACK_SYS_SEEK_CUR ? static_cast<off_t>(file->position)
                                                   : static_cast<off_t>(file->source->size());
  const off_t position = base + offset;
  if (position < 0 || position > static_cast<off_t>(file->source->size())) return -1;
  file->position = static_cast<std::size_t>(position);
  return 0;
}

off_t TellHandle(mspack_file* handle) {
  ExpanderFile* file = FileOf(handle);
  return file->source == nullptr ? -1 : static_cast<off_t>(file->position);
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

// libmspack takes input that ends early, or runs on, as a good file; only an output of
// exactly the header's length counts as an expansion here.
std::int32_t Expand(std::string_view source, CopySink& copy, std::int64_t length) {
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

  if (copy.Overflowed()) return kCopyFormatInvalid;
  if (output.writeFailed) return kCopyNoSpace;
  if (error != MSPACK_ERR_OK) return CodeOfExpanderError(error);
  return copy.Written() == length ? 0 : kCopyFormatInvalid;
}

// What a source holds: whether it is compressed, and the length of what it gives.
struct SourceKind {
  bool compressed = false;
  std::int64_t length = 0;
};

// Looks at the source's header: 0, or the code that refuses it.
std::int32_t Examine(std::string_view source, SourceKind& kind) {
  kind.compressed = source.starts_with(kSzddMagic);
  if (!kind.compressed) {
    kind.length = static_cast<std::int64_t>(source.size());
    return kind.length > kLargestResult ? kCopyOutOfRange : 0;
  }
  if (source.size() < kSzddHeaderSize) return kCopyFormatInvalid;
  const auto byte = [source](std::size_t at) { return std::int64_t{static_cast<unsigned char>(source[at])}; };
  if (byte(8) != kSzddMethodLz) return kCopyUnknownAlgorithm;
  kind.length = byte(10) | byte(11) << 8 | byte(12) << 16 | byte(13) << 24;
  return kind.length > kLargestResult ? kCopyOutOfRange : 0;
}

// Copies or expands an examined source into put: the size given, or the code of the failure.
// A plain source goes to put as it stands, block by block; an expansion is gathered into
// blocks first.
std::int32_t CopyInto(std::string_view source, const SourceKind& kind, const ByteSink& put) {
  if (!kind.compressed) {
    for (std::size_t at = 0; at < source.size(); at += kCopyBufferSize) {
      if (!put(source.substr(at, kCopyBufferSize))) return kCopyNoSpace;
    }
    return static_cast<std::int32_t>(source.size());
  }
  CopySink copy(put, kind.length, static_cast<std::size_t>(kind.length));
  if (const std::int32_t failure = Expand(source, copy, kind.length); failure != 0) return failure;
  if (!copy.Flush()) return kCopyNoSpace;
  return static_cast<std::int32_t>(copy.Written());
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

std::int32_t CopyExpandBytes(std::string_view source, const ByteSink& put) {
  SourceKind kind;
  if (const std::int32_t refused = Examine(source, kind); refused != 0) return refused;
  return CopyInto(source, kind, put);
}

std::int32_t CopyExpandFile(const std::string& source, const std::string& destination) {
  std::string bytes;
  if (const std::int32_t refused = ReadSource(source, bytes); refused != 0) return refused;
  SourceKind kind;
  if (const std::int32_t refused = Examine(bytes, kind); refused != 0) return refused;

  ReplacementFile file(destination);
  if (!file.IsOpen()) return CreateFailure(file.Error());
  const ByteSink toFile = [&file](std::string_view block) { return file.Write(block); };
  const std::int32_t size = CopyInto(bytes, kind, toFile);
  if (size < 0) return size;
  if (!file.Finish()) return kCopyNoSpace;
  if (!file.Replace()) return CreateFailure(file.Error());
  return size;
}

void ShowCopyError(std::int32_t code, TWindow* owner) {
  ShowMessageBox(owner, " " + CopyErrorText(code), "LzCopy Error", MB_OK | MB_ICONQUESTION);
}
