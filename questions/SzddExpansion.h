#pragma once

#include <cstdint>
#include <string_view>

#include "questions/ByteSink.h"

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
