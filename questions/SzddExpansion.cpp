#include "questions/SzddExpansion.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The window is the last 4096 bytes written; before the first byte it holds blanks, and the
// first byte goes to its position 4096 - 16.
constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kFirstPosition = kWindowSize - 16;
constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kBlockSize = 256 * 1024;
// A stream gives at most this many bytes for each of its own: a match of two bytes gives 18.
constexpr std::size_t kMostPerStreamByte = 9;

// The bytes written so far, straight after the window that came before them: a match
// copies from behind the write position, and a block handed to put leaves its last window
// in front of the next one.
class ExpansionOutput {
 public:
  // A block of at most kBlockSize bytes, less when the whole expansion is smaller.
  ExpansionOutput(std::int64_t length, std::size_t streamSize, const ByteSink& put)
      : put(put),
        blockSize(static_cast<std::size_t>(std::clamp<std::int64_t>(
            std::min(length, static_cast<std::int64_t>(kMostPerStreamByte * streamSize)), 1,
            kBlockSize))),
        buffer(new char[kWindowSize + blockSize]),
        left(length) {
    std::memset(buffer.get(), ' ', kWindowSize);
    StartBlock();
  }

  // Makes room for one byte, handing a full block to put, or says what stops it.
  SzddExpansionResult MakeRoom() {
    if (next < end) return SzddExpansionResult::Complete;
    if (left == 0) return SzddExpansionResult::Overrun;
    if (!put(std::string_view(Start(), BlockUsed()))) return SzddExpansionResult::PutFailed;
    std::memmove(buffer.get(), next - kWindowSize, kWindowSize);
    StartBlock();
    return SzddExpansionResult::Complete;
  }

  // Hands the last block to put once the whole length is written.
  SzddExpansionResult Finish() {
    if (left != 0 || next != end) return SzddExpansionResult::Short;
    if (BlockUsed() > 0 && !put(std::string_view(Start(), BlockUsed()))) {
      return SzddExpansionResult::PutFailed;
    }
    return SzddExpansionResult::Complete;
  }

  // The window position of the next byte.
  std::size_t Position() const {
    return (kFirstPosition + static_cast<std::size_t>(handed) + BlockUsed()) % kWindowSize;
  }

  char* next = nullptr;
  char* end = nullptr;

 private:
  char* Start() const { return buffer.get() + kWindowSize; }
  std::size_t BlockUsed() const { return static_cast<std::size_t>(next - Start()); }

  void StartBlock() {
    handed += static_cast<std::int64_t>(next == nullptr ? 0 : BlockUsed());
    const std::size_t size = static_cast<std::size_t>(std::min<std::int64_t>(left, blockSize));
    left -= static_cast<std::int64_t>(size);
    next = Start();
    end = next + size;
  }

  const ByteSink& put;
  const std::size_t blockSize;
  std::unique_ptr<char[]> buffer;
  std::int64_t left;        // bytes of the length beyond the current block
  std::int64_t handed = 0;  // bytes given to put before the current block
};

}  // namespace

SzddExpansionResult ExpandSzdd(std::string_view stream, std::int64_t length, const ByteSink& put) {
  ExpansionOutput out(length, stream.size(), put);
  const auto* in = reinterpret_cast<const unsigned char*>(stream.data());
  const auto* const inEnd = in + stream.size();
  while (in < inEnd) {
    unsigned control = *in++;
    for (int item = 0; item < 8; ++item, control >>= 1) {
      if ((control & 1) != 0) {
        // A literal byte.
        if (in == inEnd) return out.Finish();
        if (const auto room = out.MakeRoom(); room != SzddExpansionResult::Complete) return room;
        *out.next++ = static_cast<char>(*in++);
        continue;
      }
      // A match: 12 bits of window position, 4 of length less the shortest.
      if (inEnd - in < 2) return out.Finish();
      const std::size_t from = in[0] | (in[1] & 0xF0u) << 4;
      const std::size_t count = (in[1] & 0x0Fu) + kShortestMatch;
      in += 2;
      // The distance back from the next byte: 1 to the window's size.
      const std::size_t distance = (out.Position() - from - 1) % kWindowSize + 1;
      if (static_cast<std::size_t>(out.end - out.next) >= count) {
        char* const to = out.next;
        const char* const back = to - distance;
        if (distance >= count) {
          std::memcpy(to, back, count);
        } else {
          // Over itself: each byte copied may be one this match wrote.
          for (std::size_t n = 0; n < count; ++n) to[n] = back[n];
        }
        out.next += count;
        continue;
      }
      for (std::size_t n = 0; n < count; ++n) {
        if (const auto room = out.MakeRoom(); room != SzddExpansionResult::Complete) return room;
        *out.next = *(out.next - distance);
        ++out.next;
      }
    }
  }
  return out.Finish();
}
