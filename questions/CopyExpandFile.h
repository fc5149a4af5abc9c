#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "questions/ByteSink.h"

class TWindow;

// Negative results of CopyExpandFile.
inline constexpr std::int32_t kCopySourceInvalid = -1;
inline constexpr std::int32_t kCopyDestinationInvalid = -2;
inline constexpr std::int32_t kCopyFormatInvalid = -3;
inline constexpr std::int32_t kCopyNoSpace = -4;
inline constexpr std::int32_t kCopyNoMemory = -5;
inline constexpr std::int32_t kCopyInternalError = -6;
inline constexpr std::int32_t kCopyOutOfRange = -7;
inline constexpr std::int32_t kCopyUnknownAlgorithm = -8;

// Copies source onto destination; a source compressed in the SZDD format is expanded, any
// other file is copied byte for byte. The copy is written beside the destination and
// replaces it only once complete, so after a failure the destination is as it was.
// Result: the size in bytes of the new destination, or one of the codes above.
std::int32_t CopyExpandFile(const std::string& source, const std::string& destination);

// Copies the bytes of source, or expands them when they are compressed in the SZDD format,
// into put. Result: the size in bytes given to put, or one of the codes above (a put that
// fails gives kCopyNoSpace).
std::int32_t CopyExpandBytes(std::string_view source, const ByteSink& put);

// The text that says a negative result of CopyExpandFile.
std::string CopyErrorText(std::int32_t code);

// The message for a negative result of CopyExpandFile, owned by owner.
void ShowCopyError(std::int32_t code, TWindow* owner);
