#include "files/ErrorText.h"

#include <cstring>

std::string ErrorText(int errorNumber) {
  return std::string(std::strerror(errorNumber)) + "\n";
}
