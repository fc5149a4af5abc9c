#include "reference/BookList.h"

#include <strings.h>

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

int BookNumberOf(std::string_view abbreviation) {
  for (std::size_t i = 0; i < BookList.size(); ++i) {
    const std::string_view name = BookList[i];
    if (name.size() == abbreviation.size() &&
        strncasecmp(name.data(), abbreviation.data(), name.size()) == 0) {
      return static_cast<int>(i) + 1;
    }
  }
  return kNoBook;
}

std::string BookFieldText(int book) { return "C" + std::to_string(book); }

int BookNumberFromField(std::string_view field) {
  if (field.empty()) return kNoBook;
  const int book = DecimalValue(field.substr(1));
  return book >= 1 && book <= kBookCount ? book : kNoBook;
}
