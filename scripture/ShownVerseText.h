#pragma once

#include <string>
#include <string_view>

class BibleLibrary;
struct Bible;

// What the verse text window shows for a reference, in UTF-8: the reference as understood,
// and below it the verses, one a line after its number, or a one-line note instead.
struct ShownVerseText {
  std::string reference;
  std::string text;
};

// The text for a book of the book list (0 when none is chosen) and a chapter:verse text, in a
// Bible; bible is nullptr when none is installed.
ShownVerseText VerseTextFor(BibleLibrary& library, const Bible* bible, int book,
                            std::string_view chapterVerse);
