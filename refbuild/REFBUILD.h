#pragma once

#include <cstdint>

#define REFBUILD_EXPORT __attribute__((visibility("default")))

inline constexpr std::int16_t kBuildFileWritten = 1;
inline constexpr std::int16_t kBuildFileFailed = 0;

extern "C" {

// Writes the reference table file into the current directory from the counts built into
// the library and reports the outcome in a message box. kBuildFileWritten when the whole
// table was written (even if closing the file then failed), else kBuildFileFailed.
REFBUILD_EXPORT std::int16_t BUILDFILE();

// The library's exit procedure: takes the exit code and returns 1.
REFBUILD_EXPORT std::int16_t WEP(std::int16_t exitCode);

}
