#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "scripture/Bible.h"
#include "scripture/Passage.h"

namespace sword {
class SWMgr;
}

// The Bibles libsword finds and their verse text. Modules are looked for in the folder
// SWORD_PATH names when it is set, else where libsword looks by itself (~/.sword,
// /usr/share/sword). Passages are kept once looked up: a bank asks for the same ones often.
class BibleLibrary {
 public:
  BibleLibrary();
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

  std::unique_ptr<sword::SWMgr> manager;
  std::vector<Bible> bibles;
  std::map<std::tuple<std::string, int, std::string>, Passage, std::less<>> passages;
};
