#include "windowing/FileNameText.h"

#include <gtest/gtest.h>

namespace {

// Names on this system are UTF-8: each character becomes its one Windows-1252 byte.
TEST(FileNameTextTest, NamesBecomeWindows1252Bytes) {
  const struct {
    const char* name;
    const char* printed;
  } cases[] = {
      {"Bank.qus", "Bank.qus"},
      {"Caf\u00E9 \u2013 \u20AC1.qus", "Caf\xE9 \x96 \x80" "1.qus"},
  };
  for (const auto& c : cases) EXPECT_EQ(Windows1252FileName(c.name), c.printed) << c.name;
}

}  // namespace
