#pragma once

#include <string>
#include <string_view>

#include "windowing/TVerseTextWindow.h"

struct Bible;

// The verse text window of an edit dialog: the text of the dialog's book and chapter:verse
// in the Bible of the verse text option, and the choice of that Bible.
class VerseTextCompanion {
 public:
  explicit VerseTextCompanion(TWindow& dialog);

  // Shows the text for a book of the book list (0 for none) and a chapter:verse text.
  void Follow(int book, std::string_view chapterVerse);

  const TVerseTextWindow& Window() const { return window; }

 private:
  void ChooseBible(int position);
  void Show();

  TVerseTextWindow window;
  const Bible* bible = nullptr;
  int book = 0;
  std::string chapterVerse;
};
