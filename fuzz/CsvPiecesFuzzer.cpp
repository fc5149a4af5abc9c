// A CSV file imported in the pieces that RowCuts finds, each read on its own, comes to what
// the file read whole comes to: the same faults on the same lines, the same counts and the
// same question lines, up to a fault that stops the reading. The first byte of the input
// sets the size of the pieces, the second the size of the blocks the cuts are found in.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/EncodingScan.h"
#include "cli/MemoryFile.h"
#include "cli/RowCuts.h"
#include "cli/RowImport.h"
#include "cli/SaveCheck.h"
#include "fuzz/FuzzSupport.h"

namespace {

// What pieces came to, added up in order.
struct ImportSum {
  RowCounts counts;
  std::string faults;
  std::string lines;
  bool stopped = false;

  void Add(const ImportedPiece& piece) {
    counts.Add(piece.counts);
    faults += piece.faults;
    lines += piece.lines.Bytes();
    stopped = piece.stopped;
  }
  bool operator==(const ImportSum&) const = default;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t pieceSize = 1 + data[0] % 64;
  const std::size_t blockSize = 1 + data[1] % 32;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

  EncodingScan scan;
  scan.Feed(text);
  if (!scan.Finish()) return 0;
  FileBytes file;
  file.encoding = scan.Encoding();
  file.bytes = LookAt(text);
  static const bool tableFilled = (UseBuiltInReferenceTable(), true);
  (void)tableFilled;

  MemoryFile memory;
  Require(memory.Write(text), "the text is held in memory");
  const int fd = memory.Rewound();
  Require(fd >= 0, "the memory file can be read");
  const std::size_t begin = scan.ByteOrderMark() ? kByteOrderMark.size() : 0;

  ImportSum whole;
  RowImport wholeImport(fd, "in.csv", file);
  const ImportedPiece all = wholeImport.Read({begin, text.size() - begin, 1});
  Require(all.readError == 0, "the whole text is read");
  whole.Add(all);

  RowCuts cuts(pieceSize);
  for (std::size_t at = 0; at < text.size(); at += blockSize) cuts.Feed(text.substr(at, blockSize));
  ImportSum parts;
  RowImport partImport(fd, "in.csv", file);
  for (const TextPiece& piece : cuts.Pieces(begin)) {
    const ImportedPiece part = partImport.Read(piece);
    Require(part.readError == 0, "every piece is read");
    parts.Add(part);
    if (part.stopped) break;
  }
  Require(parts == whole, "the pieces come to what the whole text comes to");
  Require(partImport.HeaderRead() == wholeImport.HeaderRead(), "the header reads the same");
  return 0;
}
