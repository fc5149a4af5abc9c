#include "reference/BookList.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <unordered_map>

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

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// Import asks this of every row: a look-up, not a walk through the 68 names.
int BookNumberOf(std::string_view abbreviation) {
  static const std::unordered_map<std::string, int> numbers = [] {
    std::unordered_map<std::string, int> byName;
    for (std::size_t i = 0; i < BookList.size(); ++i) {
      byName.emplace(LowerCase(BookList[i]), static_cast<int>(i) + 1);
    }
    return byName;
  }();
  const auto found = numbers.find(LowerCase(abbreviation));
  return found != numbers.end() ? found->second : kNoBook;
}

std::string BookFieldText(int book) { return "C" + std::to_string(book); }

int BookNumberFromField(std::string_view field) {
  if (field.empty()) return kNoBook;
  const int book = DecimalValue(field.substr(1));
  return book >= 1 && book <= kBookCount ? book : kNoBook;
}
