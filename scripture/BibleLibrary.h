#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "scripture/Bible.h"
#include "scripture/Passage.h"

namespace sword {
class SWMgr;
}

// How the entries of a module are read. A module keeps a book compressed as one block, and
// libsword holds only the last block it opened, so lookups that hop from book to book open a
// block each time. WholeBooks reads a book's entries at once once it has been asked for a few
// times (tens of milliseconds for the Psalms), for a run over a bank; VerseByVerse opens only
// what one lookup needs (about a millisecond), for an editor.
enum class BookReading { VerseByVerse, WholeBooks };

// The Bibles libsword finds and their verse text. Modules are looked for in the folder
// SWORD_PATH names when it is set, else where libsword looks by itself (~/.sword,
// /usr/share/sword). Passages are kept once looked up: a bank asks for the same ones often.
class BibleLibrary {
 public:
  explicit BibleLibrary(BookReading reading = BookReading::VerseByVerse);
  ~BibleLibrary();
  BibleLibrary(const BibleLibrary&) = delete;
  BibleLibrary& operator=(const BibleLibrary&) = delete;

  // KJV first when it is installed, then the others in the order of their names.
  const std::vector<Bible>& Bibles() const { return bibles; }
  // The Bible of that module name or abbreviation, in any case; nullptr when none is.
  const Bible* Find(std::string_view nameOrAbbreviation) const;
  // KJV when installed, else the first; nullptr with no Bible installed.
  const Bible* Default() const;

  // The verses of a book of the book list (1 to 68) and a chapter:verse text as a question
  // file holds it: "3:16", "3:16-18", "6", "6:", "5:30-6:2".
  const Passage& Look(const Bible& bible, int book, std::string_view chapterVerse);

 private:
  Passage Read(const Bible& bible, int book, std::string_view chapterVerse);

  BookReading reading;
  std::unique_ptr<sword::SWMgr> manager;
  std::vector<Bible> bibles;
  std::map<std::tuple<std::string, int, std::string>, Passage, std::less<>> passages;
  // With WholeBooks, the raw entries of each book read: [chapter - 1][verse - 1].
  std::map<std::pair<std::string, int>, std::vector<std::vector<std::string>>> rawBooks;
  std::map<std::pair<std::string, int>, int> lookupsInBook;
};
