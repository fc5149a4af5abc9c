#include "scripture/BibleLibrary.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

constexpr char kDebianModules[] = "/usr/share/sword";

constexpr char kKjvJohn316[] =
    "For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
    "in him should not perish, but have everlasting life.";
constexpr char kWebJohn316[] =
    "For God so loved the world, that he gave his only born Son, that whoever believes in him "
    "should not perish, but have eternal life.";

class BibleLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SWORD_PATH", kDebianModules, 1); }
  void TearDown() override { unsetenv("SWORD_PATH"); }
};

TEST_F(BibleLibraryTest, ListsTheInstalledBiblesKjvFirst) {
  const BibleLibrary library;
  ASSERT_EQ(library.Bibles().size(), 2u);
  EXPECT_EQ(library.Bibles()[0].name, "engKJV2006eb");
  EXPECT_EQ(library.Bibles()[0].abbreviation, "KJV");
  EXPECT_EQ(library.Bibles()[0].description, "King James Version");
  EXPECT_EQ(library.Bibles()[1].abbreviation, "WEB");
  EXPECT_EQ(library.Default(), &library.Bibles()[0]);
  EXPECT_EQ(library.Find("web"), &library.Bibles()[1]);
  EXPECT_EQ(library.Find("engKJV2006eb"), &library.Bibles()[0]);
  EXPECT_EQ(library.Find("NIV"), nullptr);
}

TEST_F(BibleLibraryTest, ReadsPlainVerseText) {
  struct Case {
    const char* bible;
    int book;
    const char* chapterVerse;
    const char* reference;
    std::vector<int> verses;  // chapter × 1000 + verse
    const char* firstText;
  };
  const Case cases[] = {
      {"KJV", 43, "3:16", "John 3:16", {3016}, kKjvJohn316},
      {"WEB", 43, "3:16", "John 3:16", {3016}, kWebJohn316},
      {"KJV", 1, "1:1", "Gen 1:1", {1001}, "In the beginning God created the heaven and the earth."},
      {"WEB", 1, "1:1", "Gen 1:1", {1001}, "In the beginning, God created the heavens and the earth."},
      {"KJV", 43, "3:16-18", "John 3:16-18", {3016, 3017, 3018}, kKjvJohn316},
      {"KJV", 19, "23", "Ps 23", {23001, 23002, 23003, 23004, 23005, 23006},
       "The LORD is my shepherd; I shall not want."},
      {"KJV", 19, "23:", "Ps 23", {23001, 23002, 23003, 23004, 23005, 23006},
       "The LORD is my shepherd; I shall not want."},
      {"KJV", 40, "5:48-6:1", "Matt 5:48-6:1", {5048, 6001},
       "Be ye therefore perfect, even as your Father which is in heaven is perfect."},
      // The WEB leaves out Luke 17:36.
      {"WEB", 42, "17:35-37", "Luke 17:35-37", {17035, 17037},
       "There will be two grinding grain together. One will be taken and the other will be left.\u201d"},
      // The WEB's glossary follows its last verse in the same entry.
      {"WEB", 66, "22:21", "Rev 22:21", {22021},
       "The grace of the Lord Jesus Christ be with all the saints. Amen."},
      // The last entry of the WEB's Romans is empty.
      {"WEB", 45, "8:28", "Rom 8:28", {8028},
       "We know that all things work together for good for those who love God, for those who "
       "are called according to his purpose."},
      {"KJV", 40, "6:33", "Matt 6:33", {6033},
       "But seek ye first the kingdom of God, and his righteousness; and all these things shall "
       "be added unto you."},
  };
  // A book read whole gives what its verses read one by one give.
  for (const BookReading reading : {BookReading::VerseByVerse, BookReading::WholeBooks}) {
    BibleLibrary library(reading);
    // Enough lookups in each book of the cases that WholeBooks reads them whole.
    for (const Bible& bible : library.Bibles()) {
      for (const int book : {1, 19, 40, 42, 43, 45}) {
        for (const char* chapter : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) {
          ASSERT_EQ(library.Look(bible, book, chapter).status, PassageStatus::Found);
        }
      }
    }
    for (const Case& c : cases) {
      const Passage& passage = library.Look(*library.Find(c.bible), c.book, c.chapterVerse);
      ASSERT_EQ(passage.status, PassageStatus::Found) << c.bible << " " << c.reference << ": " << passage.note;
      EXPECT_EQ(passage.reference, c.reference);
      std::vector<int> verses;
      for (const PassageVerse& verse : passage.verses) {
        verses.push_back(verse.chapter * 1000 + verse.verse);
        EXPECT_EQ(verse.text.find_first_of("<>\n"), std::string::npos) << verse.text;
        EXPECT_EQ(verse.text.find("strong"), std::string::npos) << verse.text;
      }
      EXPECT_EQ(verses, c.verses) << c.reference;
      EXPECT_EQ(passage.verses.front().text, c.firstText) << c.bible << " " << c.reference;
    }
  }
}

TEST_F(BibleLibraryTest, NotesWhatHasNoText) {
  struct Case {
    const char* bible;
    int book;
    const char* chapterVerse;
    PassageStatus status;
    const char* note;
  };
  const Case cases[] = {
      {"KJV", 43, "3:37", PassageStatus::NotInBible, "The KJV has no John 3:37"},
      {"KJV", 43, "3:36-37", PassageStatus::NotInBible, "The KJV has no John 3:37"},
      {"KJV", 43, "22", PassageStatus::NotInBible, "The KJV has no John 22"},
      // Past the end of a one-chapter book, libsword would run on into the next book.
      {"KJV", 64, "1:15", PassageStatus::NotInBible, "The KJV has no 3 Jo 1:15"},
      // The WEB's versification has the verse but the module holds no text for it.
      {"WEB", 64, "1:15", PassageStatus::NotInBible, "The WEB has no 3 Jo 1:15"},
      {"KJV", 67, "Q12", PassageStatus::NoBibleBook, "Ctsm has no Bible text"},
      {"KJV", 68, "4", PassageStatus::NoBibleBook, "Othr has no Bible text"},
      {"KJV", 0, "3:16", PassageStatus::Unreadable, "The reference cannot be read"},
      {"KJV", 43, ":16", PassageStatus::Unreadable, "The reference cannot be read"},
  };
  BibleLibrary library;
  for (const Case& c : cases) {
    const Passage& passage = library.Look(*library.Find(c.bible), c.book, c.chapterVerse);
    EXPECT_EQ(passage.status, c.status) << c.chapterVerse;
    EXPECT_EQ(passage.note, c.note) << c.chapterVerse;
    EXPECT_TRUE(passage.verses.empty()) << c.chapterVerse;
  }
}

TEST_F(BibleLibraryTest, FindsNoBibleInAnEmptyFolderAndSaysNothing) {
  const TempDir dir;
  setenv("SWORD_PATH", dir.Path().c_str(), 1);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const BibleLibrary library;
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(library.Bibles().empty());
  EXPECT_EQ(library.Default(), nullptr);
  EXPECT_EQ(library.Find("KJV"), nullptr);
}

}  // namespace
