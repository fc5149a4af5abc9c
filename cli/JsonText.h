#pragma once

#include <string>
#include <string_view>

// A text as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonText(std::string_view text);
