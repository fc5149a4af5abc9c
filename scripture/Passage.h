#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PassageStatus {
  Found,
  NotInBible,   // the Bible lacks a verse or chapter of it, or has no text there
  NoBibleBook,  // Ctsm, Othr
  Unreadable,   // no book or no chapter could be read
};

struct PassageVerse {
  int chapter = 0;
  int verse = 0;
  std::string text;
};

// The verses of a reference in one Bible, or a one-line note why there are none.
struct Passage {
  PassageStatus status = PassageStatus::Unreadable;
  std::string reference;  // as understood: "John 3:16-18", "Ps 23", "Matt 5:30-6:2"
  std::vector<PassageVerse> verses;
  std::string note;
};

// "John 3:16": the book's abbreviation and the verse.
std::string VerseReference(int book, const PassageVerse& verse);
// The text of every verse, joined by a space.
std::string JoinedText(const Passage& passage);
