#include "tests/support/MspackExpansion.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <mspack.h>

namespace {

// An SZDD file expands to at most this many bytes for each of its own: a match takes two
// bytes and gives at most 18.
constexpr std::size_t kMostPerByte = 9;

// A file of the expander's, behind mspack's opaque handle: the bytes it reads, or the string
// it writes to; position is where the next byte is read or written.
struct MemoryFile {
  std::string_view source;
  std::size_t position = 0;
  std::string* output = nullptr;
};

// The expander is handed our own handles in place of file names.
const char* HandleName(MemoryFile& file) { return reinterpret_cast<const char*>(&file); }
MemoryFile* FileOf(mspack_file* handle) { return reinterpret_cast<MemoryFile*>(handle); }

mspack_file* OpenHandle(mspack_system*, const char* name, int) {
  return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}

void CloseHandle(mspack_file*) {}

int ReadHandle(mspack_file* handle, void* buffer, int bytes) {
  MemoryFile* file = FileOf(handle);
  if (bytes < 0) return -1;
  const std::size_t got =
      std::min(static_cast<std::size_t>(bytes), file->source.size() - file->position);
  std::memcpy(buffer, file->source.data() + file->position, got);
  file->position += got;
  return static_cast<int>(got);
}

// The expander writes a byte a call, which is stored as one, into a string made long
// enough beforehand.
int WriteHandle(mspack_file* handle, void* buffer, int bytes) {
  MemoryFile* file = FileOf(handle);
  const auto count = static_cast<std::size_t>(bytes);
  if (file->output == nullptr || bytes < 0 || file->output->size() - file->position < count) {
    return -1;
  }
  if (count == 1) {
    (*file->output)[file->position] = *static_cast<const char*>(buffer);
  } else {
    std::memcpy(file->output->data() + file->position, buffer, count);
  }
  file->position += count;
  return bytes;
}

int SeekHandle(mspack_file* handle, off_t offset, int mode) {
  MemoryFile* file = FileOf(handle);
  const off_t base = mode == MSPACK_SYS_SEEK_START ? 0
                     : mode == MSPACK_SYS_SEEK_CUR ? static_cast<off_t>(file->position)
                                                   : static_cast<off_t>(file->source.size());
  const off_t position = base + offset;
  if (position < 0 || position > static_cast<off_t>(file->source.size())) return -1;
  file->position = static_cast<std::size_t>(position);
  return 0;
}

off_t TellHandle(mspack_file* handle) { return static_cast<off_t>(FileOf(handle)->position); }

void IgnoreMessage(mspack_file*, const char*, ...) {}
void* Allocate(mspack_system*, std::size_t bytes) { return std::malloc(bytes); }
void Release(void* block) { std::free(block); }
void CopyBytes(void* from, void* to, std::size_t bytes) { std::memmove(to, from, bytes); }

mspack_system memorySystem = {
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

}  // namespace

MspackExpansion ExpandWithMspack(std::string_view file) {
  MspackExpansion expansion;
  msszdd_decompressor* expander = mspack_create_szdd_decompressor(&memorySystem);
  if (expander == nullptr) std::abort();
  MemoryFile input{.source = file};
  MemoryFile output;
  output.output = &expansion.bytes;
  expansion.bytes.resize(kMostPerByte * file.size());
  if (msszddd_header* header = expander->open(expander, HandleName(input)); header != nullptr) {
    expansion.succeeded = expander->extract(expander, header, HandleName(output)) == MSPACK_ERR_OK;
    expander->close(expander, header);
  }
  expansion.bytes.resize(output.position);
  mspack_destroy_szdd_decompressor(expander);
  return expansion;
}
