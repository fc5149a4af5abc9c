#pragma once

#include <cstddef>
#include <string_view>

// The reference table file: 67 rows of 151 signed 16-bit words, each stored least
// significant byte first, with no header. Row 0 holds the chapter count of each book,
// row b the verse counts of book b; column 0 is always 0.
inline constexpr std::size_t kTableRows = 67;
inline constexpr std::size_t kTableColumns = 151;
inline constexpr std::size_t kTableWords = kTableRows * kTableColumns;
inline constexpr std::size_t kTableBytes = 2 * kTableWords;
inline constexpr std::size_t kTableLastChapter = kTableColumns - 1;
inline constexpr std::string_view kTableFileName = "QVREVAL.DTA";

static_assert(kTableWords == 10117 && kTableBytes == 20234);
