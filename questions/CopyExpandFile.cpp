#include "questions/CopyExpandFile.h"

#include <cerrno>
#include <limits>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "files/ReplacementFile.h"
#include "questions/RegularFile.h"
#include "questions/SzddExpansion.h"

namespace {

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
  // A source that ended below its size was cut while it was read: its copy would be too.
  if (error != 0 || bytes.size() < static_cast<std::size_t>(status.st_size)) {
    return kCopyFormatInvalid;
  }
  // One that grew past the limit while it was read is refused as well.
  return bytes.size() > static_cast<std::size_t>(kLargestResult) ? kCopyOutOfRange : 0;
}

// The expansion of an SZDD stream: 0, or the code of the failure.
std::int32_t Expand(std::string_view stream, std::int64_t length, const ByteSink& put) {
  switch (ExpandSzdd(stream, length, put)) {
    case SzddExpansionResult::Complete: return 0;
    case SzddExpansionResult::PutFailed: return kCopyNoSpace;
    case SzddExpansionResult::Short:
    case SzddExpansionResult::Overrun: return kCopyFormatInvalid;
  }
  return kCopyInternalError;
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

// Copies or expands an examined source into put, block by block: the size given, or the
// code of the failure.
std::int32_t CopyInto(std::string_view source, const SourceKind& kind, const ByteSink& put) {
  if (!kind.compressed) {
    for (std::size_t at = 0; at < source.size(); at += kCopyBufferSize) {
      if (!put(source.substr(at, kCopyBufferSize))) return kCopyNoSpace;
    }
    return static_cast<std::int32_t>(source.size());
  }
  const std::int32_t failure = Expand(source.substr(kSzddHeaderSize), kind.length, put);
  return failure != 0 ? failure : static_cast<std::int32_t>(kind.length);
}

}  // namespace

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
