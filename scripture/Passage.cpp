#include "scripture/Passage.h"

#include "reference/BookList.h"

std::string VerseReference(int book, const PassageVerse& verse) {
  return std::string(BookAbbreviation(book)) + " " + std::to_string(verse.chapter) + ":" +
         std::to_string(verse.verse);
}

std::string JoinedText(const Passage& passage) {
  std::string text;
  for (const PassageVerse& verse : passage.verses) {
    if (!text.empty()) text += ' ';
    text += verse.text;
  }
  return text;
}
