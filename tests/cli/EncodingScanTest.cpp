#include "cli/EncodingScan.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

struct Scanned {
  bool oneEncoding;
  bool byteOrderMark;
  TextEncoding encoding;
  std::string fault;
};

Scanned ScanInTwo(const std::string& text, std::size_t split) {
  EncodingScan scan;
  scan.Feed(std::string_view(text).substr(0, split));
  scan.Feed(std::string_view(text).substr(split));
  const bool one = scan.Finish();
  return {one, scan.ByteOrderMark(), scan.Encoding(),
          one ? std::string() : std::to_string(scan.FaultLine()) + ": " + scan.Fault()};
}

// Read in blocks cut anywhere, even inside a character or the byte order mark, a text is
// taken as it is taken whole.
TEST(EncodingScan, ABlockCutAnywhereReadsAsTheWholeText) {
  const struct {
    std::string text;
    bool oneEncoding;
    bool byteOrderMark;
    TextEncoding encoding;
    std::string fault;
  } cases[] = {
      {"plain,text\r\n", true, false, TextEncoding::Utf8, ""},
      {"Caf\xC3\xA9 \xE2\x82\xAC\r\n\xF0\x9F\x99\x82", true, false, TextEncoding::Utf8, ""},
      {"\xEF\xBB\xBFq,Caf\xC3\xA9", true, true, TextEncoding::Utf8, ""},
      {"Caf\xE9 \x80\r\n\xE9t\xE9", true, false, TextEncoding::Windows1252, ""},
      {"a\n\xE2\x82\xAC\nb\xE2\x82\xAC\xE9", false, false, TextEncoding::Windows1252,
       "3: byte 0xE9 at character 3 of the line is not UTF-8, as the rest of the file is"},
      {"\xE9\n\xC3\xA9", false, false, TextEncoding::Windows1252,
       "1: byte 0xE9 at character 1 of the line is not UTF-8, as the rest of the file is"},
      {"\xEF\xBB\xBFok\n\xE9", false, true, TextEncoding::Windows1252,
       "2: byte 0xE9 at character 1 of the line is not UTF-8, as the rest of the file is"},
      // A character cut by the end is no UTF-8 character.
      {"ok \xE2\x82", true, false, TextEncoding::Windows1252, ""},
      {"\xC3\xA9 \xE2\x82", false, false, TextEncoding::Windows1252,
       "1: byte 0xE2 at character 3 of the line is not UTF-8, as the rest of the file is"},
  };
  for (const auto& c : cases) {
    for (std::size_t split = 0; split <= c.text.size(); ++split) {
      SCOPED_TRACE(testing::Message() << c.text << " cut at " << split);
      const Scanned scanned = ScanInTwo(c.text, split);
      EXPECT_EQ(scanned.oneEncoding, c.oneEncoding);
      EXPECT_EQ(scanned.byteOrderMark, c.byteOrderMark);
      EXPECT_EQ(scanned.encoding, c.encoding);
      EXPECT_EQ(scanned.fault, c.fault);
    }
  }
}

// Long texts are scanned in chunks: a stray byte and the line feeds before it are found
// wherever they stand against a chunk's edges.
TEST(EncodingScan, FindsAStrayByteAnywhereInALongText) {
  std::string lines = "\xC3\xA9\n";
  while (lines.size() < 300) lines += std::string(lines.size() % 7 + 3, 'x') + '\n';
  for (const std::size_t at : {3, 62, 63, 64, 65, 127, 128, 129, 250}) {
    std::string text = lines;
    text.insert(at, "\xE9");
    const std::string_view before = std::string_view(text).substr(0, at);
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t character = at - (before.rfind('\n') + 1) + 1;
    for (const std::size_t split : {std::size_t{0}, at / 2, at + 1}) {
      SCOPED_TRACE(testing::Message() << "stray byte at " << at << ", cut at " << split);
      EXPECT_EQ(ScanInTwo(text, split).fault,
                std::to_string(line) + ": byte 0xE9 at character " + std::to_string(character) +
                    " of the line is not UTF-8, as the rest of the file is");
    }
  }
}

}  // namespace
