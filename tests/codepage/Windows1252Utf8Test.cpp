#include "codepage/Windows1252Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252Utf8, EveryByteComesBackFromUtf8) {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  std::string utf8;
  AppendUtf8(bytes, utf8);
  EXPECT_TRUE(IsUtf8(utf8));
  const Windows1252Conversion back = ToWindows1252(utf8);
  EXPECT_FALSE(back.unmapped);
  EXPECT_EQ(back.bytes, bytes);
}

TEST(Windows1252Utf8, NamesTheFirstCharacterWithoutAForm) {
  const struct {
    const char* utf8;
    char32_t unmapped;
    std::size_t position;
  } cases[] = {
      {"ab\xE4\xB8\xAD", 0x4E2D, 3},      // a CJK character
      {"\xC2\x80", 0x0080, 1},            // a C1 control whose byte means the euro sign
      {"\xF0\x9F\x98\x80!", 0x1F600, 1},  // beyond the basic plane
  };
  for (const auto& c : cases) {
    const Windows1252Conversion converted = ToWindows1252(c.utf8);
    EXPECT_EQ(converted.unmapped, c.unmapped) << c.utf8;
    EXPECT_EQ(converted.position, c.position) << c.utf8;
  }
  EXPECT_FALSE(IsUtf8("Caf\xE9"));
  EXPECT_FALSE(IsUtf8("\xC0\xAF"));  // an overlong slash
}

}  // namespace
