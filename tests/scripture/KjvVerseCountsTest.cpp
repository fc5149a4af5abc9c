#include "scripture/KjvVerseCounts.h"

#include <gtest/gtest.h>

#include "refbuild/VerseCounts.h"

// The table BUILDFILE writes and qvr carries agrees with every chapter of the KJV.
TEST(KjvVerseCounts, AgreeWithTheVerseTableInEveryChapter) {
  for (int book = 1; book <= kBibleBookCount; ++book) {
    const std::vector<int> kjv = KjvVerseCounts(book);
    const auto table = VerseCounts(book);
    ASSERT_EQ(table.size(), kjv.size()) << "book " << book;
    for (std::size_t chapter = 0; chapter < kjv.size(); ++chapter) {
      EXPECT_EQ(table[chapter], kjv[chapter]) << "book " << book << " chapter " << chapter + 1;
    }
  }
  EXPECT_TRUE(KjvVerseCounts(0).empty());
  EXPECT_TRUE(KjvVerseCounts(67).empty());
}
