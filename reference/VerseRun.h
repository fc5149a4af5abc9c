#pragma once

#include <cstdint>
#include <string_view>

// The verses a chapter:verse text covers, as one run from `first` to `last`, inclusive, each
// counted as chapter × kChapterStride + verse. A text without a verse covers its whole chapter
// (verses 0 to kLastVerse); "5:3-10" covers 5:3 to 5:10 and "5:30-6:2" runs on into the next
// chapter; a list such as "3,5" is taken as its first to its last verse. A text whose chapter
// cannot be read covers no verse.
struct VerseRun {
  static constexpr std::int64_t kChapterStride = 1000;
  // Verse numbers run below the stride, so a verse never reaches into the next chapter.
  static constexpr std::int64_t kLastVerse = kChapterStride - 1;

  std::int64_t first = 0;
  std::int64_t last = 0;
  bool known = false;  // chapter read
};

VerseRun VerseRunOf(std::string_view chapterVerse);

inline int ChapterOfKey(std::int64_t key) { return static_cast<int>(key / VerseRun::kChapterStride); }
inline int VerseOfKey(std::int64_t key) { return static_cast<int>(key % VerseRun::kChapterStride); }
