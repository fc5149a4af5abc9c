#include "scripture/ShownVerseText.h"

#include "scripture/BibleLibrary.h"

namespace {

constexpr const char* kNoBible =
    "No Bible is installed: install the package sword-text-kjv or sword-text-web.";
constexpr const char* kNoReference = "Choose a book and type the chapter and verse.";

// Verse numbers, with their chapter when the verses run into another chapter.
std::string NumberedVerses(const Passage& passage) {
  const bool oneChapter = passage.verses.front().chapter == passage.verses.back().chapter;
  std::string text;
  for (const PassageVerse& verse : passage.verses) {
    if (!text.empty()) text += '\n';
    if (!oneChapter) text += std::to_string(verse.chapter) + ":";
    text += std::to_string(verse.verse) + " " + verse.text;
  }
  return text;
}

}  // namespace

ShownVerseText VerseTextFor(BibleLibrary& library, const Bible* bible, int book,
                            std::string_view chapterVerse) {
  if (bible == nullptr) return {"", kNoBible};
  if (book <= 0 || chapterVerse.find_first_not_of(' ') == std::string_view::npos) {
    return {"", kNoReference};
  }
  const Passage& passage = library.Look(*bible, book, chapterVerse);
  if (passage.status != PassageStatus::Found) return {passage.reference, passage.note};
  return {passage.reference, NumberedVerses(passage)};
}
