#include "cli/ImportedRow.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Whole files go through LookAt in chunks: a byte that needs a look is found wherever it
// stands against a chunk's edges, and only that byte's kind is reported.
TEST(ImportedRow, LookAtFindsEveryByteThatNeedsALook) {
  const std::string plain(50, 'x');
  EXPECT_TRUE(LookAt(plain).Plain());
  const struct {
    char byte;
    bool ascii;
    bool endsField;
  } cases[] = {{'\xE9', false, false}, {'\0', true, true}, {'\x1a', true, true}};
  for (const auto& c : cases) {
    for (std::size_t at = 0; at < plain.size(); ++at) {
      std::string text = plain;
      text[at] = c.byte;
      SCOPED_TRACE(testing::Message() << "byte " << int(static_cast<unsigned char>(c.byte))
                                      << " at " << at);
      const ValueBytes look = LookAt(text);
      EXPECT_EQ(look.ascii, c.ascii);
      EXPECT_EQ(look.endsField, c.endsField);
    }
  }
}

}  // namespace
