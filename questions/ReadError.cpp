#include "questions/ReadError.h"

#include <cstring>

std::string_view ReadErrorDescription(int error) {
  if (error == kFileCutShort) return "the file was cut short by another program while it was read";
  return std::strerror(error);
}
