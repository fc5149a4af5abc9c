#pragma once

#include <cstdint>
#include <string_view>

#include "questions/ByteSink.h"

// How a file compressed in the SZDD format begins.
inline constexpr std::string_view kSzddMagic("SZDD\x88\xF0\x27\x33", 8);

// How an expansion ended.
enum class SzddExpansionResult {
  Complete,   // the stream gave exactly the length asked for, all of it taken by put
  Short,      // the stream ended before the length was reached
  Overrun,    // the stream gives more than the length
  PutFailed,  // put refused a block
};

// Expands the LZSS stream of an SZDD file (what follows its header) into put, in blocks,
// never beyond length bytes. The stream ends wherever its bytes do, even inside an item.
SzddExpansionResult ExpandSzdd(std::string_view stream, std::int64_t length, const ByteSink& put);
