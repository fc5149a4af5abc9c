#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Where a lister appends the positions it finds.
struct MarkLists {
  std::uint32_t* quotes;
  std::uint32_t* lineMarks;
};

// Lists the marks of a run of whole 64-byte chunks of text, the first at position base: the
// positions of its double quotes and of its line marks (line feeds, carriage returns and
// Ctrl-Zs), in order. Each list gets up to 64 spare slots written behind its new end.
using ChunkLister = void (*)(const char* text, std::size_t chunks, std::uint32_t base,
                             MarkLists& lists);

// Every lister this build and this processor can run, the plain one first, the fastest last.
struct ChunkListers {
  std::array<ChunkLister, 3> listers;
  std::size_t count;
};
ChunkListers AvailableChunkListers();

// Where the double quotes and the line marks (line feeds, carriage returns and Ctrl-Zs) of a
// block of text stand, so that the reader of a question file finds them all by one pass over
// the block's bytes.
class TextBlockMarks {
 public:
  static constexpr std::size_t kMaxLength = 64 * 1024;
  // How many times each list of positions ends with the length of the text, so that a reader
  // may look that far ahead of any position in it.
  static constexpr std::size_t kEndRepeats = 32;

  // Marks text (at most kMaxLength bytes), which must outlive the marks; lister chooses
  // the instructions, the fastest by default.
  void Mark(std::string_view text, ChunkLister lister = nullptr);
  std::string_view Text() const { return text; }

  // The positions of the double quotes, in order, then the text's length kEndRepeats times.
  const std::uint32_t* Quotes() const { return quotes.data(); }
  // The positions of the line marks, in order, then the text's length kEndRepeats times.
  const std::uint32_t* LineMarks() const { return lineMarks.data(); }

 private:
  // Room for a position of every byte, the end repeats and a lister's spare slots.
  using Positions = std::array<std::uint32_t, kMaxLength + kEndRepeats + 64>;

  std::string_view text;
  Positions quotes;
  Positions lineMarks;
};
