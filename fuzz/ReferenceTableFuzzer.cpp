// The reference table loader on damaged table files, and the reference check on the table
// it loaded: the table holds exactly the file's bytes, and the check agrees with the counts
// read straight from them.
#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/FuzzSupport.h"
#include "refbuild/REFBUILD.h"
#include "reference/CheckReference.h"
#include "reference/ReferenceTable.h"
#include "tests/support/MessageBoxRecorder.h"
#include "windowing/BusyCursor.h"

namespace {

constexpr std::size_t kLongestExtra = 256;
constexpr std::size_t kTextLength = 16;

// The table file that BUILDFILE writes, made once in the scratch folder.
const std::string& BuiltTable() {
  static const std::string built = [] {
    Require(InScratchFolder(BUILDFILE) == kBuildFileWritten, "BUILDFILE writes the table");
    return ScratchFolder().Read(kTableFileName);
  }();
  return built;
}

std::string_view TableBytes() {
  return std::string_view(reinterpret_cast<const char*>(ReferenceTable.data()), kTableBytes);
}

// What one input makes: a damaged table file, texts to check, and the books to check them
// and the edges of their counts against.
struct Damage {
  std::string file;
  std::vector<std::pair<std::string, int>> texts;
  std::bitset<kLastCheckedBook + 1> books;
};

// A built table with words overwritten, cut short or run on, as the input says.
Damage DamagedTable(FuzzedDataProvider& input) {
  Damage damage;
  damage.file = BuiltTable();
  std::size_t size = kTableBytes;
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 2: size = input.ConsumeIntegralInRange<std::size_t>(0, kTableBytes - 1); break;
    case 3: size = kTableBytes + input.ConsumeIntegralInRange<std::size_t>(1, kLongestExtra); break;
    default: break;
  }
  for (int i = 0; i < 3; ++i) {
    const int book = input.ConsumeIntegralInRange(1, kLastCheckedBook);
    damage.texts.emplace_back(input.ConsumeRandomLengthString(kTextLength), book);
    damage.books.set(static_cast<std::size_t>(book));
  }
  while (input.remaining_bytes() > 0) {
    const auto word = input.ConsumeIntegralInRange<std::size_t>(0, kTableWords - 1);
    const auto value = static_cast<std::uint16_t>(input.ConsumeIntegral<std::int16_t>());
    damage.file[2 * word] = static_cast<char>(value & 0xFF);
    damage.file[2 * word + 1] = static_cast<char>(value >> 8);
    // Row 0 holds a count per book, every other row is one book's.
    const std::size_t book = word < kTableColumns ? word : word / kTableColumns;
    if (book >= 1 && book <= kLastCheckedBook) damage.books.set(book);
  }
  damage.file.resize(size, '\xA5');
  return damage;
}

// The leading number of a part of the text, read by the C library once the leading blanks
// (spaces only) are skipped: other white space there is no number.
long PartValue(std::string_view part) {
  part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
  if (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) return 0;
  return std::strtol(std::string(part).c_str(), nullptr, 10);
}

// The check as the reference rules state it, with the counts taken from words.
ReferenceCheck ExpectedCheck(std::string_view text, int book, const std::int16_t* words) {
  const std::size_t colon = text.find(':');
  const long chapter = PartValue(text.substr(0, colon));
  long verse = NoVerse;
  if (colon != std::string_view::npos) {
    verse = PartValue(text.substr(colon + 1));
    if (verse == NoVerse) verse = NoVerse - 1;
  }
  // No chapter below 0 or beyond the row exists, whatever a damaged count says.
  if (chapter < 0 || chapter > static_cast<long>(kTableLastChapter) || words[book] < chapter) {
    return ReferenceCheck::ChapterInvalid;
  }
  const std::int16_t verses = words[kTableColumns * static_cast<std::size_t>(book) +
                                    static_cast<std::size_t>(chapter)];
  return verses < verse && verse < NoVerse ? ReferenceCheck::VerseInvalid : ReferenceCheck::Valid;
}

// Texts at the edges of book's counts: its last chapter, the one after, its last verse and
// the one after.
std::vector<std::string> EdgeTexts(int book, const std::int16_t* words) {
  const int chapters = words[book];
  const int last = std::clamp(chapters, 0, static_cast<int>(kTableLastChapter));
  const int verses =
      words[kTableColumns * static_cast<std::size_t>(book) + static_cast<std::size_t>(last)];
  const std::string chapter = std::to_string(last);
  return {std::to_string(chapters), std::to_string(chapters + 1),
          chapter + ":" + std::to_string(verses), chapter + ":" + std::to_string(verses + 1)};
}

// The loader on the table file, on disk: one input in kFileRunEvery goes this way, the others
// are taken from memory, so that most of the time goes to the check.
constexpr std::size_t kFileRunEvery = 16;

void CheckFileLoad(const Damage& damage) {
  const TempDir& folder = ScratchFolder();
  MessageBoxRecorder& boxes = Boxes();
  folder.Write(kTableFileName, damage.file);
  boxes.Clear();
  const std::string before(TableBytes());
  const int loaded = InScratchFolder(LoadReferenceTable);
  RestoreCursor();
  const std::string_view after = TableBytes();
  // The loader may have had the file written anew; the table must match what is there now.
  const std::string read = folder.Read(kTableFileName).substr(0, kTableBytes);
  if (loaded == 1) {
    // A file of another size is no table: it is built anew before it is read.
    Require(read.size() == kTableBytes, "only a whole table is loaded");
    Require(after == read, "the table holds the bytes of the file");
  } else {
    Require(after == before, "a failed load leaves the table as it was");
    Require(!boxes.Boxes().empty(), "a failed load is reported");
  }
  if (damage.file.size() == kTableBytes && read == damage.file) {
    Require(loaded == 1, "a whole table loads");
  }
}

void CheckTakenFromMemory(const Damage& damage) {
  const std::string before(TableBytes());
  const bool taken = TakeReferenceTable(damage.file);
  Require(taken == (damage.file.size() == kTableBytes), "exactly a whole table is taken");
  Require(TableBytes() == (taken ? std::string_view(damage.file) : std::string_view(before)),
          "the table holds the bytes taken, or stays as it was");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const Damage damage = DamagedTable(input);
  static std::size_t runs = 0;
  if (++runs % kFileRunEvery == 0) {
    CheckFileLoad(damage);
  } else {
    CheckTakenFromMemory(damage);
  }

  const std::int16_t* words = ReferenceTable.data();
  auto check = [words](const std::string& text, int book) {
    Require(CheckReference(text, book) == ExpectedCheck(text, book, words),
            "the check agrees with the table's counts");
  };
  for (const auto& [text, book] : damage.texts) check(text, book);
  for (int book = 1; book <= kLastCheckedBook; ++book) {
    if (!damage.books.test(static_cast<std::size_t>(book))) continue;
    for (const std::string& text : EdgeTexts(book, words)) check(text, book);
    for (const auto& [text, ignored] : damage.texts) check(text, book);
  }
  return 0;
}
