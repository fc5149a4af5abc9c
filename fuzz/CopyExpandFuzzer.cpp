// Restoring a backup onto a question file: a plain file is copied byte for byte, an SZDD
// file gives exactly what its LZSS stream expands to, and a refused source leaves the
// question file, its mode and the folder as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "questions/CopyExpandFile.h"

namespace {

constexpr std::string_view kSzddMagic("SZDD\x88\xF0\x27\x33", 8);
constexpr std::size_t kHeaderSize = 14;
constexpr char kLzssMethod = 'A';
constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kFirstPosition = kWindowSize - 16;
constexpr std::size_t kShortestMatch = 3;
constexpr std::string_view kPrevious =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Before\",\"a\",\"b\",\"c\",\"d\"\r\n";
constexpr auto kPreviousMode = std::filesystem::perms::owner_read |
                               std::filesystem::perms::owner_write |
                               std::filesystem::perms::group_read;

// The LZSS stream of an SZDD file: each control byte's bits, lowest first, stand for a
// literal byte (1) or a window position and length (0) over a window of blanks. The stream
// ends wherever the input does; expansion stops once past limit bytes.
std::string ExpandLzss(std::string_view stream, std::size_t limit) {
  std::array<char, kWindowSize> window;
  window.fill(' ');
  std::size_t position = kFirstPosition;
  std::string out;
  auto put = [&](char c) {
    window[position] = c;
    position = (position + 1) % kWindowSize;
    out += c;
  };
  std::size_t next = 0;
  while (next < stream.size() && out.size() <= limit) {
    unsigned control = static_cast<unsigned char>(stream[next++]);
    for (int bit = 0; bit < 8; ++bit, control >>= 1) {
      if ((control & 1) != 0) {
        if (next >= stream.size()) return out;
        put(stream[next++]);
        continue;
      }
      if (next + 2 > stream.size()) return out;
      const auto low = static_cast<unsigned char>(stream[next]);
      const auto high = static_cast<unsigned char>(stream[next + 1]);
      next += 2;
      std::size_t from = low | (high & 0xF0u) << 4;
      for (std::size_t n = (high & 0x0Fu) + kShortestMatch; n > 0; --n) {
        put(window[from]);
        from = (from + 1) % kWindowSize;
      }
    }
  }
  return out;
}

// What the restored file must hold, or nothing when the source must be refused.
std::optional<std::string> ExpectedCopy(std::string_view source) {
  if (!source.starts_with(kSzddMagic)) return std::string(source);
  if (source.size() < kHeaderSize || source[8] != kLzssMethod) return std::nullopt;
  std::uint64_t length = 0;
  // The expanded length: four bytes, least significant first.
  for (std::size_t i = 0; i < 4; ++i) {
    length |= std::uint64_t{static_cast<unsigned char>(source[10 + i])} << (8 * i);
  }
  if (length > std::uint64_t{std::numeric_limits<std::int32_t>::max()}) return std::nullopt;
  std::string expanded = ExpandLzss(source.substr(kHeaderSize), length);
  if (expanded.size() != length) return std::nullopt;
  return expanded;
}

// The restore of a file, on disk: one input in kFileRunEvery goes this way, the others are
// expanded in memory, so that most of the time goes to the expansion itself.
constexpr std::size_t kFileRunEvery = 16;

void CheckFileRestore(std::string_view source, const std::optional<std::string>& expected) {
  const TempDir& folder = ScratchFolder();
  folder.Write("backup.qbk", source);
  folder.Write("DEREZ.QUS", kPrevious);
  std::filesystem::permissions(folder.File("DEREZ.QUS"), kPreviousMode);

  const std::int32_t result = CopyExpandFile(folder.File("backup.qbk"), folder.File("DEREZ.QUS"));
  const std::string restored = folder.Read("DEREZ.QUS");
  Require((result >= 0) == expected.has_value(), "a source is restored exactly when it is good");
  if (result >= 0) {
    Require(restored == *expected, "the restored file holds the source's contents");
    Require(static_cast<std::size_t>(result) == restored.size(), "the result is the size restored");
  } else {
    Require(restored == kPrevious, "a refused source leaves the question file as it was");
  }
  Require(std::filesystem::status(folder.File("DEREZ.QUS")).permissions() == kPreviousMode,
          "the question file keeps its mode");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    ++files;
  }
  Require(files == 2, "nothing is left beside the question file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> expected = ExpectedCopy(source);

  std::string copied;
  const std::int32_t result = CopyExpandBytes(source, [&copied](std::string_view block) {
    copied.append(block);
    return true;
  });
  Require((result >= 0) == expected.has_value(), "a source is copied exactly when it is good");
  if (result >= 0) {
    Require(copied == *expected, "the copy holds the source's contents");
    Require(static_cast<std::size_t>(result) == copied.size(), "the result is the size copied");
  }

  static std::size_t runs = 0;
  if (++runs % kFileRunEvery == 0) CheckFileRestore(source, expected);
  return 0;
}
