#pragma once

#include <functional>
#include <string_view>

// Receives the bytes of a copy in blocks; false when they cannot be taken.
using ByteSink = std::function<bool(std::string_view bytes)>;
