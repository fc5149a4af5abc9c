#include "cli/ByteCount.h"

std::size_t CountOf(std::string_view bytes, char wanted) {
  // Chunks with no exit inside one; a chunk's count fits its byte.
  constexpr std::size_t kChunk = 64;
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + kChunk <= bytes.size(); at += kChunk) {
    unsigned char inChunk = 0;
    for (std::size_t i = 0; i < kChunk; ++i) inChunk += bytes[at + i] == wanted ? 1 : 0;
    count += inChunk;
  }
  for (; at < bytes.size(); ++at) count += bytes[at] == wanted ? 1 : 0;
  return count;
}
