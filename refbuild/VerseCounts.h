#pragma once

#include <cstdint>
#include <span>

inline constexpr int kBibleBookCount = 66;

// The verse count of every chapter of a book of the Bible (1 Gen to 66 Rev), chapter 1
// first; the book's chapter count is the number of entries. Empty for any other number.
std::span<const std::uint8_t> VerseCounts(int book);
