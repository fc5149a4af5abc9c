#pragma once

#include <string>
#include <string_view>

// The chapter:verse part of a stored reference: looking only at its first 15 characters,
// the digits just before the first colon (or at the end) and everything after them.
std::string ExtractChapterVerse(std::string_view reference);
// The same part, viewed in the reference.
std::string_view ChapterVerseIn(std::string_view reference);
