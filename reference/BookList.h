#pragma once

#include <array>
#include <string>
#include <string_view>

// Book numbers run from 1 (Gen) to 68 (Othr); the last two have no chapter counts.
inline constexpr int kBookCount = 68;
inline constexpr int kNoBook = 0;

// The abbreviations in book-number order: book b is BookList[b - 1].
extern const std::array<std::string_view, kBookCount> BookList;

// The abbreviation of a book, or an empty text for a number outside 1 to 68.
std::string_view BookAbbreviation(int book);
// The book number of an abbreviation, case ignored, or kNoBook.
int BookNumberOf(std::string_view abbreviation);
// A question's book field: "C" followed by the book number.
std::string BookFieldText(int book);
// The book number of a book field, or kNoBook when it names none of the 68.
int BookNumberFromField(std::string_view field);
