#include "questions/TextBlockMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the marks of text say, worked out byte by byte.
struct ExpectedMarks {
  std::vector<std::uint32_t> closingQuotes;  // then the text's length, as often as listed
  std::vector<std::uint32_t> breakEndUpTo;   // for each position up to the text's length
};

ExpectedMarks MarksOf(const std::string& text, std::size_t pairedFrom) {
  const auto quoteAt = [&](std::size_t at) { return at < text.size() && text[at] == '"'; };
  std::vector<bool> breaks(text.size() + 2);
  ExpectedMarks expected;
  bool open = std::count(text.begin(), text.begin() + pairedFrom, '"') % 2 != 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (static_cast<unsigned char>(text[at]) < 0x20) breaks[at] = true;
    if (!quoteAt(at)) continue;
    open = !open;
    if (open) continue;
    expected.closingQuotes.push_back(static_cast<std::uint32_t>(at));
    if (quoteAt(at + 1) || !quoteAt(at + 2)) breaks[at + 2] = true;
  }
  expected.closingQuotes.insert(expected.closingQuotes.end(), TextBlockMarks::kEndRepeats,
                                static_cast<std::uint32_t>(text.size()));
  std::uint32_t end = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (breaks[at]) end = static_cast<std::uint32_t>(at + 1);
    expected.breakEndUpTo.push_back(end);
  }
  return expected;
}

void ExpectMarksOf(const TextBlockMarks& marks, const std::string& text, std::size_t pairedFrom) {
  const ExpectedMarks expected = MarksOf(text, pairedFrom);
  const std::uint32_t* closing = marks.ClosingQuotes();
  EXPECT_EQ(std::vector<std::uint32_t>(closing, closing + expected.closingQuotes.size()),
            expected.closingQuotes);
  std::vector<std::uint32_t> breakEndUpTo;
  for (std::size_t at = 0; at <= text.size(); ++at) breakEndUpTo.push_back(marks.BreakEndUpTo(at));
  EXPECT_EQ(breakEndUpTo, expected.breakEndUpTo);
}

// Every lister of this machine pairs the quotes and finds the breaks at every position of a
// chunk and across chunks, from any position on, in texts that end on every byte of one, and
// reads nothing past the text (which the address sanitizer build would show).
TEST(TextBlockMarksTest, EveryListerFindsEveryMark) {
  std::minstd_rand random(7);
  const std::string kinds = "\"\"\",\n\r\x1a" "ab\0\xff\t ";
  std::string text(300, 'x');
  for (char& c : text) c = kinds[random() % kinds.size()];
  const ChunkListers available = AvailableChunkListers();
  const auto marks = std::make_unique<TextBlockMarks>();
  for (std::size_t n = 0; n < available.count; ++n) {
    for (std::size_t length = 0; length <= 200; ++length) {
      const std::string cut = text.substr(0, length);
      const auto exact = std::make_unique<char[]>(length + 1);  // no byte to spare behind it
      std::copy(cut.begin(), cut.end(), exact.get());
      const std::size_t pairedFrom = random() % (length + 1);
      marks->Mark(std::string_view(exact.get(), length), pairedFrom, available.listers[n]);
      ExpectMarksOf(*marks, cut, pairedFrom);
    }
  }
}

// Blocks of nothing but one mark, one whose marks stand far apart, and lines as the editor
// writes them.
TEST(TextBlockMarksTest, MarksAFullBlock) {
  const auto marks = std::make_unique<TextBlockMarks>();
  std::vector<std::string> blocks;
  for (const char c : {'"', '\n'}) blocks.emplace_back(TextBlockMarks::kMaxLength, c);
  std::string sparse(TextBlockMarks::kMaxLength, 'x');
  sparse[3] = '"';
  sparse[5000] = '"';
  sparse[5002] = '"';
  sparse[9000] = '\n';
  sparse[TextBlockMarks::kMaxLength - 1] = '"';
  blocks.push_back(sparse);
  std::string lines;
  while (lines.size() < TextBlockMarks::kMaxLength) {
    lines += "\"C1\",\"2\",\"B\",\"Gen 1:1\",\"Who?\",\"Eve\",\"Adam\",\"Cain\",\"Abel\"\r\n";
  }
  lines.resize(TextBlockMarks::kMaxLength);
  blocks.push_back(lines);
  for (const std::string& block : blocks) {
    marks->Mark(block, 1);
    ExpectMarksOf(*marks, block, 1);
  }
}

}  // namespace
