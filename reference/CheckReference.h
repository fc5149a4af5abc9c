#pragma once

#include <cstdint>
#include <string_view>

// The verse of a chapter:verse text without a colon.
inline constexpr int NoVerse = 999;
// Books 1 to 66 have counts in the ReferenceTable; 67 Ctsm and 68 Othr are never checked.
inline constexpr int kLastCheckedBook = 66;

enum class ReferenceCheck : std::int16_t { Valid = 0, ChapterInvalid = 1, VerseInvalid = 2 };

// Tests a chapter:verse text against the ReferenceTable; a book outside 1 to
// kLastCheckedBook is not checked.
ReferenceCheck CheckReference(std::string_view text, int book);
