#pragma once

#include <cstdint>
#include <span>

#include "refbuild/ReferenceTableFormat.h"

// Puts the chapter and verse counts of every book of the Bible into a table in file order;
// the words without a count are left as they are.
void FillTableWords(std::span<std::int16_t, kTableWords> table);
