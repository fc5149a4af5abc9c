#include "codepage/PrintedFileName.h"

#include <gtest/gtest.h>

namespace {

// Names on this system are UTF-8: each character becomes its one Windows-1252 byte, or the
// substitute that Qt's encoder writes too.
TEST(PrintedFileNameTest, NamesBecomeWindows1252Bytes) {
  const struct {
    const char* name;
    const char* printed;
  } cases[] = {
      {"Bank.qus", "Bank.qus"},
      {"Caf\u00E9 \u2013 \u20AC1.qus", "Caf\xE9 \x96 \x80" "1.qus"},
      {"\u65E5\u672C \U0001F600.qus", "\x1A\x1A \x1A.qus"},
      {"a\xFF" "b\xE2\x82.qus", "a\x1A" "b\x1A\x1A.qus"},
      {"\xED\xA0\x80z", "\x1A\x1A\x1Az"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedFileName(c.name), c.printed) << c.name;
}

}  // namespace
