#pragma once

#include <vector>

// The verse count of every chapter of a book (1 Gen to 66 Rev) in libsword's KJV
// versification, chapter 1 first; empty for any other number.
std::vector<int> KjvVerseCounts(int book);
