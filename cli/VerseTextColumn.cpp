#include "cli/VerseTextColumn.h"

#include "reference/BookList.h"
#include "reference/ExtractChapterVerse.h"
#include "scripture/BibleLibrary.h"

VerseTextColumn::VerseTextColumn(BibleLibrary& library, const Bible& bible, Escape escape)
    : library(library), bible(bible), escape(escape) {}

const std::string& VerseTextColumn::TextOf(const QuestionFields& question) {
  const std::string_view book = FieldText(question.book);
  const std::string_view chapterVerse = ChapterVerseIn(FieldText(question.reference));
  std::string key;
  key.reserve(book.size() + 1 + chapterVerse.size());
  key.append(book).append(1, '\0').append(chapterVerse);
  auto found = texts.find(key);
  if (found == texts.end()) {
    const Passage& passage = library.Look(bible, BookNumberFromField(book), chapterVerse);
    found = texts.emplace(std::move(key), escape(JoinedText(passage))).first;
  }
  return found->second;
}
