#pragma once

#include <string>
#include <string_view>

// What libmspack's SZDD expander makes of a file held in memory: whether it reports success,
// and every byte it writes (it stops only where the stream ends, whatever the header's length).
struct MspackExpansion {
  bool succeeded = false;
  std::string bytes;
};

MspackExpansion ExpandWithMspack(std::string_view file);
