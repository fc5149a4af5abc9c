#pragma once

#include <optional>
#include <string>
#include <vector>

// A reference as a question file writes it: a book of the book list and its chapter:verse.
struct WrittenReference {
  int book = 0;
  std::string chapterVerse;
};

// The references in words such as "John", "3:16", "1 Sa", "3:4" or "John 3:16": each a
// book's abbreviation (in any case) followed by its chapter:verse. Nothing when a word
// fits neither; badWord then names it.
std::optional<std::vector<WrittenReference>> ReferencesIn(const std::vector<std::string>& words,
                                                          std::string& badWord);
