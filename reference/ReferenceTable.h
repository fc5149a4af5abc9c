#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "refbuild/ReferenceTableFormat.h"

// The chapter and verse counts as read from the table file; all zero until the first load.
// Chapter count of book b: word b; verse count of chapter c of book b: word 151 * b + c.
using ReferenceTableWords = std::array<std::int16_t, kTableWords>;
extern ReferenceTableWords ReferenceTable;

// Reads the table file of the current directory into ReferenceTable, having REFBUILD write
// it first when it cannot be opened. 1 when read, 0 when not; every failure has been shown.
// The busy cursor is left on after a successful load.
int LoadReferenceTable();

// Takes ReferenceTable from the bytes of a table file, low byte of each word first: false,
// leaving the table as it was, when they are not a whole table.
bool TakeReferenceTable(std::string_view fileBytes);

// Refresh Reference Table: writes the table file anew and loads it, then shows the cursor
// from before the command again.
void RefreshReferenceTable();
