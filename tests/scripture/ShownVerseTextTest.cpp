#include "scripture/ShownVerseText.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "scripture/BibleLibrary.h"

namespace {

TEST(ShownVerseTextTest, NumbersEachVerseOrShowsOneNote) {
  setenv("SWORD_PATH", "/usr/share/sword", 1);
  BibleLibrary library;
  const Bible* kjv = library.Find("KJV");
  ASSERT_NE(kjv, nullptr);
  struct Case {
    int book;
    const char* chapterVerse;
    const char* reference;
    const char* text;
  };
  const Case cases[] = {
      {43, "11:35", "John 11:35", "35 Jesus wept."},
      {1, "1:1-2", "Gen 1:1-2",
       "1 In the beginning God created the heaven and the earth.\n"
       "2 And the earth was without form, and void; and darkness was upon the face of the deep. "
       "And the Spirit of God moved upon the face of the waters."},
      // Verses of two chapters carry their chapter.
      {43, "11:57-12:1", "John 11:57-12:1",
       "11:57 Now both the chief priests and the Pharisees had given a commandment, that, if any "
       "man knew where he were, he should shew it, that they might take him.\n"
       "12:1 Then Jesus six days before the passover came to Bethany, where Lazarus was which had "
       "been dead, whom he raised from the dead."},
      {67, "Q12", "Ctsm Q12", "Ctsm has no Bible text"},
      {43, "3:37", "John 3:37", "The KJV has no John 3:37"},
      {43, "", "", "Choose a book and type the chapter and verse."},
      {0, "3:16", "", "Choose a book and type the chapter and verse."},
  };
  for (const Case& c : cases) {
    const ShownVerseText shown = VerseTextFor(library, kjv, c.book, c.chapterVerse);
    EXPECT_EQ(shown.reference, c.reference) << c.chapterVerse;
    EXPECT_EQ(shown.text, c.text) << c.chapterVerse;
  }
  const ShownVerseText none = VerseTextFor(library, nullptr, 43, "3:16");
  EXPECT_EQ(none.reference, "");
  EXPECT_EQ(none.text, "No Bible is installed: install the package sword-text-kjv or sword-text-web.");
}

}  // namespace
