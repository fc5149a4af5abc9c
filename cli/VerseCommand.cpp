#include "cli/VerseCommand.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/BibleChoice.h"
#include "cli/Complaint.h"
#include "cli/ReferenceWords.h"
#include "scripture/BibleLibrary.h"

namespace {

struct VerseOptions {
  std::string bible;
  std::vector<std::string> words;
};

ExitStatus RunVerse(const VerseOptions& options) {
  std::string badWord;
  const auto references = ReferencesIn(options.words, badWord);
  if (!references) {
    Complain("\"" + badWord + "\" is not a reference such as \"John 3:16\" or \"Ps 23\"");
    return ExitStatus::BadUsage;
  }
  BibleLibrary library;
  const Bible* bible = ChooseBible(library, options.bible);
  if (bible == nullptr) return ExitStatus::BadUsage;

  ExitStatus status = ExitStatus::Success;
  for (const WrittenReference& reference : *references) {
    const Passage& passage = library.Look(*bible, reference.book, reference.chapterVerse);
    for (const PassageVerse& verse : passage.verses) {
      std::cout << VerseReference(reference.book, verse) << ' ' << verse.text << '\n';
    }
    if (passage.status == PassageStatus::Found) continue;
    Complain(passage.note);
    if (passage.status == PassageStatus::Unreadable) return ExitStatus::BadUsage;
    status = ExitStatus::NothingFound;
  }
  std::cout.flush();
  return std::cout ? status : ExitStatus::BadUsage;
}

}  // namespace

void AddVerseCommand(CLI::App& app, ExitStatus& status) {
  auto options = std::make_shared<VerseOptions>();
  CLI::App* command = app.add_subcommand(
      "verse", "Print the text of references as a question file writes them (\"John 3:16\", "
               "\"Matt 6:33-34\", \"Ps 23\"), one line a verse: REFERENCE TEXT. Exit 1 when the "
               "Bible lacks a verse.");
  command->add_option("--bible", options->bible,
                      "module name or abbreviation of an installed Bible (default: KJV, else the "
                      "first installed)");
  command->add_option("REFERENCE", options->words, "references, each a book and its chapter:verse")
      ->required();
  command->callback([options, &status] { status = RunVerse(*options); });
}
