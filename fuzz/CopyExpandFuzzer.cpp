// Restoring a backup onto a question file: a plain file is copied byte for byte, an SZDD
// file gives exactly the bytes libmspack expands it to, and a refused source leaves the
// question file, its mode and the folder as they were.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/FuzzSupport.h"
#include "questions/CopyExpandFile.h"
#include "questions/SzddExpansion.h"
#include "tests/support/MspackExpansion.h"

namespace {

constexpr std::size_t kHeaderSize = 14;
constexpr char kLzssMethod = 'A';
constexpr std::string_view kPrevious =
    "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Before\",\"a\",\"b\",\"c\",\"d\"\r\n";
constexpr auto kPreviousMode = std::filesystem::perms::owner_read |
                               std::filesystem::perms::owner_write |
                               std::filesystem::perms::group_read;

// What the restored file must hold, or nothing when the source must be refused. An SZDD file
// gives what libmspack expands it to, and only when that is exactly the header's length:
// libmspack itself takes a stream that ends early or runs on for a good one.
std::optional<std::string> ExpectedCopy(std::string_view source) {
  if (!source.starts_with(kSzddMagic)) return std::string(source);
  MspackExpansion expansion = ExpandWithMspack(source);
  if (source.size() < kHeaderSize || source[8] != kLzssMethod) {
    Require(!expansion.succeeded, "libmspack refuses a short header or another method too");
    return std::nullopt;
  }
  std::uint64_t length = 0;
  // The expanded length: four bytes, least significant first.
  for (std::size_t i = 0; i < 4; ++i) {
    length |= std::uint64_t{static_cast<unsigned char>(source[10 + i])} << (8 * i);
  }
  if (length > std::uint64_t{std::numeric_limits<std::int32_t>::max()} || !expansion.succeeded ||
      expansion.bytes.size() != length) {
    return std::nullopt;
  }
  return std::move(expansion.bytes);
}

// The restore of a file, on disk: one input in kFileRunEvery goes this way, the others are
// expanded in memory, so that most of the time goes to the expansion itself.
constexpr std::size_t kFileRunEvery = 64;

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
