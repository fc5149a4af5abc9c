/*
 * Builds the table file and loads it only if that worked, then restores the arrow, because a
 * successful load leaves the wait cursor.
 */
#include "tests/reference/BuiltReferenceTable.h"

#include "refbuild/REFBUILD.h"
#include "reference/ReferenceTable.h"
#include "windowing/Cursor.h"
#include "tests/support/MessageBoxRecorder.h"

bool LoadBuiltReferenceTable() {
  MessageBoxRecorder boxes;
  const bool loaded = BUILDFILE() == kBuildFileWritten && LoadReferenceTable() == 1;
  SetCurrentCursor(CursorShape::Arrow);
  return loaded;
}
