/*
 * Holds the table in memory and fills it from file bytes, testing the size first so that a refused
 * file changes nothing.
 */
#include "reference/ReferenceTable.h"

#include <cstddef>

ReferenceTableWords ReferenceTable{};

bool TakeReferenceTable(std::string_view fileBytes) {
  if (fileBytes.size() != kTableBytes) return false;
  for (std::size_t word = 0; word < kTableWords; ++word) {
    // The unsigned char casts stop sign extension: bytes 150 and 0 give 150.
    ReferenceTable[word] = static_cast<std::int16_t>(
        unsigned{static_cast<unsigned char>(fileBytes[2 * word])} |
        unsigned{static_cast<unsigned char>(fileBytes[2 * word + 1])} << 8);
  }
  return true;
}
