#pragma once

#include <string>

class BibleLibrary;
struct Bible;

// The Bible that a --bible value names (module name or abbreviation), or the library's
// default for an empty one; nullptr, after a line on standard error, when there is none.
const Bible* ChooseBible(const BibleLibrary& library, const std::string& name);
