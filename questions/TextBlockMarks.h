#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

// What a lister writes for a run of chunks, and what it carries from one chunk to the next.
struct MarkState {
  std::uint32_t* closingQuotes;   // the next closing quote's position goes here
  std::uint64_t* breakBits;       // one word per chunk, a bit per byte
  std::uint32_t* breakEndBefore;  // one per chunk
  std::uint32_t breakEnd;         // one past the last break so far, or 0
  std::uint64_t quoteOpen;        // all ones while a quote waits for its closing one
  std::uint64_t closing;          // the closing quotes of the last chunk, a bit per byte
  std::uint64_t quotes;           // the quotes of the last chunk, a bit per byte
};

// Marks a run of whole 64-byte chunks of text, the first at position base, as
// TextBlockMarks describes. The list of closing quotes gets up to 64 spare slots written
// behind its new end.
using ChunkLister = void (*)(const char* text, std::size_t chunks, std::uint32_t base,
                             MarkState& state);

// Every lister this build and this processor can run, the plain one first, the fastest last.
struct ChunkListers {
  std::array<ChunkLister, 3> listers;
  std::size_t count;
};
ChunkListers AvailableChunkListers();

// Where the quotes and the breaks of a block of text stand, found by one pass over the
// block's bytes, so that the reader of a question file reads each well-formed line from a few
// positions.
//
// Every other quote is a closing one, the second of a pair, counted so that the first quote
// from a given position on opens a pair, as the first quote of a line opens its first field.
// A break is a control byte (below a blank, as line feeds, carriage returns and Ctrl-Zs
// are), or the second byte after a closing quote when no quote stands there or one stands
// before it: a well-formed line holds no break after its first byte up to its last closing
// quote.
class TextBlockMarks {
 public:
  static constexpr std::size_t kMaxLength = 64 * 1024;
  static constexpr std::size_t kChunk = 64;
  // How many times the list of closing quotes ends with the length of the text, so that a
  // reader may look that far ahead of any position in it.
  static constexpr std::size_t kEndRepeats = 16;

  // Marks text (at most kMaxLength bytes), which must outlive the marks, with a pair opening
  // at the first quote from pairedFrom on; lister chooses the instructions, the fastest by
  // default.
  void Mark(std::string_view text, std::size_t pairedFrom = 0, ChunkLister lister = nullptr);
  std::string_view Text() const { return text; }

  // The positions of the closing quotes, in order, then the text's length kEndRepeats times.
  const std::uint32_t* ClosingQuotes() const { return closingQuotes.data(); }
  // The position of the first line feed, carriage return or Ctrl-Z at or after position, or
  // the text's length.
  std::size_t NextLineMark(std::size_t position) const;
  // One past the last break at or before position (at most the text's length), or 0 when
  // there is none.
  std::uint32_t BreakEndUpTo(std::size_t position) const {
    const std::size_t chunk = position / kChunk;
    const std::uint64_t upTo =
        breakBits[chunk] & (~std::uint64_t{0} >> (kChunk - 1 - position % kChunk));
    const auto inChunk =
        static_cast<std::uint32_t>(chunk * kChunk + kChunk - std::countl_zero(upTo));
    return upTo != 0 ? inChunk : breakEndBefore[chunk];
  }

 private:
  static constexpr std::size_t kChunks = kMaxLength / kChunk;

  std::string_view text;
  // Room for a closing quote at every other byte, the end repeats and a lister's spare slots.
  std::array<std::uint32_t, kMaxLength / 2 + kEndRepeats + 64> closingQuotes;
  // One more chunk than the text has whole ones, for its end.
  std::array<std::uint64_t, kChunks + 1> breakBits;
  // One past the last break before each chunk, or 0.
  std::array<std::uint32_t, kChunks + 1> breakEndBefore;
};
