#include "cli/ReferenceWords.h"

#include <sstream>

#include "reference/BookList.h"

std::optional<std::vector<WrittenReference>> ReferencesIn(const std::vector<std::string>& words,
                                                          std::string& badWord) {
  std::vector<std::string> parts;
  for (const std::string& word : words) {
    std::istringstream split(word);
    for (std::string part; split >> part;) parts.push_back(part);
  }
  std::vector<WrittenReference> references;
  for (std::size_t i = 0; i < parts.size();) {
    // "1 Sa" spans two words; the longer name goes first.
    int book = i + 1 < parts.size() ? BookNumberOf(parts[i] + " " + parts[i + 1]) : kNoBook;
    std::size_t nameWords = 2;
    if (book == kNoBook) {
      book = BookNumberOf(parts[i]);
      nameWords = 1;
    }
    if (book == kNoBook || i + nameWords >= parts.size()) {
      badWord = parts[i];
      return std::nullopt;
    }
    references.push_back({book, parts[i + nameWords]});
    i += nameWords + 1;
  }
  return references;
}
