#include "questions/TextBlockMarks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The positions of every byte of text that is one of bytes, then the text's length as often
// as the marks repeat it.
std::vector<std::uint32_t> PositionsOf(const std::string& text, std::string_view bytes) {
  std::vector<std::uint32_t> positions;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (bytes.find(text[at]) != std::string_view::npos) positions.push_back(static_cast<std::uint32_t>(at));
  }
  positions.insert(positions.end(), TextBlockMarks::kEndRepeats, static_cast<std::uint32_t>(text.size()));
  return positions;
}

std::vector<std::uint32_t> Listed(const std::uint32_t* positions, std::size_t count) {
  return std::vector<std::uint32_t>(positions, positions + count);
}

void ExpectMarksOf(const TextBlockMarks& marks, const std::string& text) {
  const std::vector<std::uint32_t> quotes = PositionsOf(text, "\"");
  EXPECT_EQ(Listed(marks.Quotes(), quotes.size()), quotes);
  const std::vector<std::uint32_t> lineMarks = PositionsOf(text, std::string_view("\n\r\x1a", 3));
  EXPECT_EQ(Listed(marks.LineMarks(), lineMarks.size()), lineMarks);
}

// Every lister of this machine finds each kind of mark at every position of a chunk, in
// texts that end on every byte of one, and reads nothing past the text (which the address
// sanitizer build would show).
TEST(TextBlockMarksTest, EveryMarkerFindsEveryMark) {
  std::minstd_rand random(7);
  const std::string kinds = "\"\n\r\x1a" "ab\0\xff";
  std::string text(300, 'x');
  for (char& c : text) c = kinds[random() % kinds.size()];
  const ChunkListers available = AvailableChunkListers();
  const auto marks = std::make_unique<TextBlockMarks>();
  for (std::size_t n = 0; n < available.count; ++n) {
    for (std::size_t length = 0; length <= 200; ++length) {
      const std::string cut = text.substr(0, length);
      const auto exact = std::make_unique<char[]>(length + 1);  // no byte to spare behind it
      std::copy(cut.begin(), cut.end(), exact.get());
      marks->Mark(std::string_view(exact.get(), length), available.listers[n]);
      ExpectMarksOf(*marks, cut);
    }
  }
}

// A block of nothing but marks, and one whose marks stand far apart.
TEST(TextBlockMarksTest, ListsEveryMarkOfAFullBlock) {
  const auto marks = std::make_unique<TextBlockMarks>();
  for (const char c : {'"', '\n'}) {
    const std::string full(TextBlockMarks::kMaxLength, c);
    marks->Mark(full);
    ExpectMarksOf(*marks, full);
  }
  std::string sparse(TextBlockMarks::kMaxLength, 'x');
  sparse[3] = '"';
  sparse[5000] = '\n';
  sparse[TextBlockMarks::kMaxLength - 1] = '"';
  marks->Mark(sparse);
  ExpectMarksOf(*marks, sparse);
}

}  // namespace
