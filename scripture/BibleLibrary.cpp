#include "scripture/BibleLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <strings.h>

#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include "reference/BookList.h"
#include "reference/VerseRun.h"
#include "scripture/PlainVerseText.h"
#include "scripture/SwordLog.h"

namespace {

constexpr std::string_view kKjvAbbreviation = "KJV";
constexpr const char* kBibleType = "Biblical Texts";
constexpr const char* kBookVersification = "KJV";
constexpr int kFirstBookWithoutText = 67;
constexpr int kLookupsBeforeWholeBook = 8;
// Stands between the verses of a chapter rendered together; no verse text holds it.
constexpr char kVerseSeparator = '\x1f';
// A folder that holds no locale: see SkipOtherLocales.
constexpr const char* kNoLocaleFolder = "/nonexistent/";

// The options that would add markup or text beside the verse itself.
constexpr const char* kOptionsOff[] = {"Strong's Numbers",      "Footnotes",
                                       "Headings",              "Words of Christ in Red",
                                       "Cross-references",      "Morphological Tags",
                                       "Lemmas",                "Transliteration"};

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Keys are parsed and read in libsword's built-in English, its default whatever the
// environment says. Loading the locale files of every other language took 50 of the 55 ms
// that opening the library costs. Set once: keys of a library still open use the locales.
void SkipOtherLocales() {
  static std::once_flag once;
  std::call_once(once, [] { sword::LocaleMgr::setSystemLocaleMgr(new sword::LocaleMgr(kNoLocaleFolder)); });
}

std::unique_ptr<sword::SWMgr> OpenManager() {
  QuietSwordLog();
  SkipOtherLocales();
  auto* filters = new sword::MarkupFilterMgr(sword::FMT_PLAIN);
  const char* path = std::getenv("SWORD_PATH");
  auto manager = path != nullptr && *path != '\0'
                     ? std::make_unique<sword::SWMgr>(path, true, filters, false, false)
                     : std::make_unique<sword::SWMgr>(filters);
  for (const char* option : kOptionsOff) manager->setGlobalOption(option, "Off");
  return manager;
}

std::string Understood(int book, const PassageVerse& first, const PassageVerse& last,
                       bool wholeChapter) {
  std::string text = std::string(BookAbbreviation(book)) + " " + std::to_string(first.chapter);
  if (wholeChapter) return text;
  text += ":" + std::to_string(first.verse);
  if (last.chapter != first.chapter) {
    text += "-" + std::to_string(last.chapter) + ":" + std::to_string(last.verse);
  } else if (last.verse != first.verse) {
    text += "-" + std::to_string(last.verse);
  }
  return text;
}

// Sets the module on one verse; rendering reads the verse's place from it. The module's own
// key is stepped: parsing a key's text, or setting a copy of one, costs more than the render.
void PointAt(sword::VerseKey& key, int chapter, int verse) {
  key.setChapter(chapter);
  key.setVerse(verse);
}

// Rendered text of OSIS markup. The length is given: without it libsword takes the size of
// the entry last read, and skips every filter when that entry is empty.
std::string Rendered(sword::SWModule& module, const std::string& markup) {
  return module.renderText(markup.c_str(), static_cast<int>(markup.size())).c_str();
}

// Renders the verses from..to of a chapter whose bodies are given, in one pass through the
// module's filters: a pass costs about as much again as the text of a verse, whatever its
// length. The texts stay apart by a character that no body holds and that the filters keep;
// should a module's markup swallow one, each verse is rendered on its own.
std::vector<std::string> RenderedVerses(sword::SWModule& module, sword::VerseKey& key, int chapter,
                                        int from, const std::vector<std::string>& bodies) {
  std::string joined;
  for (std::size_t n = 0; n < bodies.size(); ++n) {
    if (n > 0) joined += kVerseSeparator;
    joined += bodies[n];
  }
  PointAt(key, chapter, from);
  const std::string rendered = Rendered(module, joined);
  std::vector<std::string> texts;
  std::string_view rest = rendered;
  for (std::size_t end = rest.find(kVerseSeparator); end != std::string_view::npos;
       end = rest.find(kVerseSeparator)) {
    texts.push_back(PlainVerseText(rest.substr(0, end)));
    rest.remove_prefix(end + 1);
  }
  texts.push_back(PlainVerseText(rest));
  if (texts.size() == bodies.size()) return texts;
  texts.clear();
  for (std::size_t n = 0; n < bodies.size(); ++n) {
    PointAt(key, chapter, from + static_cast<int>(n));
    texts.push_back(PlainVerseText(Rendered(module, bodies[n])));
  }
  return texts;
}

Passage Note(PassageStatus status, std::string reference, std::string note) {
  Passage passage;
  passage.status = status;
  passage.reference = std::move(reference);
  passage.note = std::move(note);
  return passage;
}

}  // namespace

BibleLibrary::BibleLibrary(BookReading reading) : reading(reading), manager(OpenManager()) {
  for (const auto& [name, module] : manager->getModules()) {
    if (std::string_view(module->getType()) != kBibleType) continue;
    const char* abbreviation = module->getConfigEntry("Abbreviation");
    bibles.push_back({module->getName(),
                      abbreviation != nullptr && *abbreviation != '\0' ? abbreviation : module->getName(),
                      module->getDescription() != nullptr ? module->getDescription() : ""});
  }
  std::stable_partition(bibles.begin(), bibles.end(),
                        [](const Bible& bible) { return bible.abbreviation == kKjvAbbreviation; });
}

BibleLibrary::~BibleLibrary() = default;

const Bible* BibleLibrary::Find(std::string_view nameOrAbbreviation) const {
  const auto found = std::find_if(bibles.begin(), bibles.end(), [&](const Bible& bible) {
    return SameText(bible.name, nameOrAbbreviation) || SameText(bible.abbreviation, nameOrAbbreviation);
  });
  return found == bibles.end() ? nullptr : &*found;
}

const Bible* BibleLibrary::Default() const { return bibles.empty() ? nullptr : &bibles.front(); }

const Passage& BibleLibrary::Look(const Bible& bible, int book, std::string_view chapterVerse) {
  const auto key = std::make_tuple(bible.name, book, std::string(chapterVerse));
  auto found = passages.find(key);
  if (found == passages.end()) found = passages.emplace(key, Read(bible, book, chapterVerse)).first;
  return found->second;
}

Passage BibleLibrary::Read(const Bible& bible, int book, std::string_view chapterVerse) {
  const std::string_view abbreviation = BookAbbreviation(book);
  const VerseRun run = VerseRunOf(chapterVerse);
  if (book >= kFirstBookWithoutText && book <= kBookCount) {
    return Note(PassageStatus::NoBibleBook, std::string(abbreviation) + " " + std::string(chapterVerse),
                std::string(abbreviation) + " has no Bible text");
  }
  if (abbreviation.empty() || !run.known) {
    return Note(PassageStatus::Unreadable, std::string(chapterVerse), "The reference cannot be read");
  }

  sword::SWModule* module = manager->getModule(bible.name.c_str());
  auto* verseKey = module != nullptr ? dynamic_cast<sword::VerseKey*>(module->getKey()) : nullptr;
  const auto* versifications = sword::VersificationMgr::getSystemVersificationMgr();
  const auto* bookNames = versifications->getVersificationSystem(kBookVersification);
  if (verseKey == nullptr || bookNames == nullptr) {
    return Note(PassageStatus::Unreadable, std::string(chapterVerse), "The Bible cannot be read");
  }
  // Books are matched by their OSIS names: a module's versification may hold more books.
  const char* osisName = bookNames->getBook(book - 1)->getOSISName();
  const auto* system = versifications->getVersificationSystem(verseKey->getVersificationSystem());
  const int bookIndex = system != nullptr ? system->getBookNumberByOSISName(osisName) : 0;
  const sword::VersificationMgr::Book* chapters = bookIndex > 0 ? system->getBook(bookIndex - 1) : nullptr;
  if (chapters != nullptr) verseKey->setBookName(osisName);
  std::vector<std::vector<std::string>>* rawBook = nullptr;
  // A book is read whole once it has been asked for a few times: a few lookups cost less
  // verse by verse.
  if (reading == BookReading::WholeBooks && chapters != nullptr &&
      ++lookupsInBook[{bible.name, book}] >= kLookupsBeforeWholeBook) {
    auto [entry, added] = rawBooks.try_emplace({bible.name, book});
    rawBook = &entry->second;
    for (int chapter = 1; added && chapter <= chapters->getChapterMax(); ++chapter) {
      std::vector<std::string>& verses = rawBook->emplace_back();
      for (int verse = 1; verse <= chapters->getVerseMax(chapter); ++verse) {
        PointAt(*verseKey, chapter, verse);
        verses.push_back(module->getRawEntry());
      }
    }
  }

  const bool wholeChapter = ChapterOfKey(run.first) == ChapterOfKey(run.last) &&
                            VerseOfKey(run.first) == 0 && VerseOfKey(run.last) == VerseRun::kLastVerse;
  Passage passage;
  const auto lacking = [&](int chapter, int verse) {
    std::string missing = std::string(abbreviation) + " " + std::to_string(chapter);
    if (verse != 0) missing += ":" + std::to_string(verse);
    return Note(PassageStatus::NotInBible, std::move(missing), "The " + bible.abbreviation + " has no " + missing);
  };
  for (int chapter = ChapterOfKey(run.first); chapter <= ChapterOfKey(run.last); ++chapter) {
    if (chapters == nullptr || chapter > chapters->getChapterMax()) return lacking(chapter, 0);
    const int verseCount = chapters->getVerseMax(chapter);
    const bool firstChapter = chapter == ChapterOfKey(run.first);
    const bool lastChapter = chapter == ChapterOfKey(run.last);
    const int from = firstChapter ? std::max(1, VerseOfKey(run.first)) : 1;
    const int lastVerse = VerseOfKey(run.last);
    const int to = lastChapter && lastVerse != VerseRun::kLastVerse ? lastVerse : verseCount;
    if (from > verseCount) return lacking(chapter, from);
    if (to > verseCount) return lacking(chapter, verseCount + 1);
    std::vector<std::string> bodies;
    for (int verse = from; verse <= to; ++verse) {
      PointAt(*verseKey, chapter, verse);
      bodies.push_back(WithoutStrongsWords(VerseBody(
          rawBook != nullptr
              ? (*rawBook)[static_cast<std::size_t>(chapter - 1)][static_cast<std::size_t>(verse - 1)]
              : std::string_view(module->getRawEntry()))));
    }
    std::vector<std::string> texts = RenderedVerses(*module, *verseKey, chapter, from, bodies);
    for (int verse = from; verse <= to; ++verse) {
      std::string& text = texts[static_cast<std::size_t>(verse - from)];
      // A verse the translation leaves out is skipped inside a run.
      if (!text.empty()) passage.verses.push_back({chapter, verse, std::move(text)});
    }
  }
  if (passage.verses.empty()) return lacking(ChapterOfKey(run.first), VerseOfKey(run.first));
  passage.status = PassageStatus::Found;
  passage.reference = Understood(book, passage.verses.front(), passage.verses.back(), wholeChapter);
  return passage;
}
