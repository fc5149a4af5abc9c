#include "reference/BookList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "reference/DecimalValue.h"

const std::array<std::string_view, kBookCount> BookList = {
    "Gen",  "Ex",   "Lev",  "Num",  "Deut", "Josh", "Judg", "Ruth", "1 Sa", "2 Sa", "1 Ki",
    "2 Ki", "1 Ch", "2 Ch", "Ezra", "Neh",  "Est",  "Job",  "Ps",   "Prov", "Ecc",  "Song",
    "Is",   "Jer",  "Lam",  "Ez",   "Dan",  "Hos",  "Joel", "Amos", "Obad", "Jon",  "Mic",
    "Nah",  "Hab",  "Zeph", "Hag",  "Zech", "Mal",  "Matt", "Mark", "Luke", "John", "Acts",
    "Rom",  "1 Co", "2 Co", "Gal",  "Eph",  "Phil", "Col",  "1 Th", "2 Th", "1 Ti", "2 Ti",
    "Titu", "Phle", "Heb",  "Jame", "1 Pe", "2 Pe", "1 Jo", "2 Jo", "3 Jo", "Jude", "Rev",
    "Ctsm", "Othr"};

std::string_view BookAbbreviation(int book) {
  if (book < 1 || book > kBookCount) return {};
  return BookList[static_cast<std::size_t>(book - 1)];
}

namespace {

// An abbreviation of at most this many bytes, in lower case, with its length, as one number:
// a look-up among 68 numbers costs less than hashing a text.
constexpr std::size_t kKeyBytes = 4;

std::optional<std::uint64_t> KeyOf(std::string_view text) {
  if (text.size() > kKeyBytes) return std::nullopt;
  std::uint64_t key = text.size();
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    key = key << 8 | (byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  return key;
}

}  // namespace

// Import asks this of every row: a look-up, not a walk through the 68 names.
int BookNumberOf(std::string_view abbreviation) {
  using Entry = std::pair<std::uint64_t, int>;
  static const std::array<Entry, kBookCount> numbers = [] {
    std::array<Entry, kBookCount> byKey{};
    for (std::size_t i = 0; i < BookList.size(); ++i) {
      byKey[i] = {*KeyOf(BookList[i]), static_cast<int>(i) + 1};
    }
    std::ranges::sort(byKey);
    return byKey;
  }();
  const std::optional<std::uint64_t> key = KeyOf(abbreviation);
  if (!key) return kNoBook;
  const auto found = std::ranges::lower_bound(numbers, *key, {}, &Entry::first);
  return found != numbers.end() && found->first == *key ? found->second : kNoBook;
}

std::string BookFieldText(int book) { return "C" + std::to_string(book); }

int BookNumberFromField(std::string_view field) {
  // substr(1) throws on an empty text, so that case leaves first.
  if (field.empty()) return kNoBook;
  // The first character is dropped whatever it is: "C43" gives 43, while "C" and "C69" both give
  // kNoBook.
  const int book = DecimalValue(field.substr(1));
  return book >= 1 && book <= kBookCount ? book : kNoBook;
}
