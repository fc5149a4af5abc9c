#include "quizsets/QuestionVerses.h"

#include "reference/BookList.h"
#include "reference/ExtractChapterVerse.h"
#include "reference/VerseRun.h"

QuestionVerses VersesOf(const QuestionFields& question) {
  QuestionVerses verses;
  verses.book = BookNumberFromField(FieldText(question.book));
  const VerseRun run = VerseRunOf(ChapterVerseIn(FieldText(question.reference)));
  if (verses.book == kNoBook || !run.known) return verses;
  verses.known = true;
  verses.first = run.first;
  verses.last = run.last;
  return verses;
}

bool ShareAVerse(const QuestionVerses& a, const QuestionVerses& b) {
  return a.known && b.known && a.book == b.book && a.first <= b.last && b.first <= a.last;
}
