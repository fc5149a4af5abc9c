#include "editing/VerseTextCompanion.h"

#include <vector>

#include "editing/VerseTextOption.h"
#include "scripture/BibleLibrary.h"
#include "scripture/ShownVerseText.h"

namespace {

// Finding the modules takes a while: they are found once a run, and each passage read once.
BibleLibrary& TheBibleLibrary() {
  static BibleLibrary library;
  return library;
}

}  // namespace

VerseTextCompanion::VerseTextCompanion(TWindow& dialog) : window(dialog) {
  const BibleLibrary& library = TheBibleLibrary();
  bible = library.Find(TheVerseTextOption().bible);
  if (bible == nullptr) bible = library.Default();
  std::vector<std::string> names;
  int chosen = -1;
  for (const Bible& each : library.Bibles()) {
    if (&each == bible) chosen = static_cast<int>(names.size());
    names.push_back(each.abbreviation);
  }
  window.SetBibles(names, chosen);
  window.OnBibleChosen([this](int position) { ChooseBible(position); });
  Show();
}

void VerseTextCompanion::Follow(int bookNumber, std::string_view text) {
  book = bookNumber;
  chapterVerse = text;
  Show();
}

void VerseTextCompanion::ChooseBible(int position) {
  const std::vector<Bible>& bibles = TheBibleLibrary().Bibles();
  if (position < 0 || static_cast<std::size_t>(position) >= bibles.size()) return;
  bible = &bibles[static_cast<std::size_t>(position)];
  TheVerseTextOption().bible = bible->name;
  StoreVerseTextOption();
  Show();
}

void VerseTextCompanion::Show() {
  const ShownVerseText shown = VerseTextFor(TheBibleLibrary(), bible, book, chapterVerse);
  window.SetText(shown.reference, shown.text);
}
