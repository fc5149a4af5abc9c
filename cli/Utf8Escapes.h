#pragma once

#include <cstddef>

#include "codepage/Windows1252Utf8.h"

// The forms of Windows-1252 bytes inside a quoted CSV value: a quote doubled (RFC 4180).
const Utf8Forms& CsvValueForms();
inline constexpr std::size_t kLongestCsvValueForm = 3;

// The forms of Windows-1252 bytes inside a JSON string, escaped as nlohmann-json's dump
// escapes them: a quote, a backslash and the control characters.
const Utf8Forms& JsonStringForms();
inline constexpr std::size_t kLongestJsonStringForm = 6;
