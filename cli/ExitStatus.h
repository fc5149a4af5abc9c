#pragma once

// What qvr ends with.
enum class ExitStatus : int {
  Success = 0,
  FaultsFound = 1,
  NothingFound = 1,  // qvr find
  BadUsage = 2,  // also a file that cannot be read or written
};
