#pragma once

// Has REFBUILD write the table file into the current directory and loads it into the
// ReferenceTable, answering the boxes shown on the way; true when both worked.
bool LoadBuiltReferenceTable();
