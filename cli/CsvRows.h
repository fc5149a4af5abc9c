#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Called for each row of a CSV text with its values and the line of the text it starts on,
// counted from 1 (a value may hold line breaks).
using CsvRowVisitor = std::function<void(const std::vector<std::string>& values, std::size_t line)>;

// Reads RFC 4180 CSV, keeping every blank of every value. Gives an empty text when the whole
// text was read, else the reason it stopped, which belongs to the row starting on line
// `stoppedAt`.
std::string ReadCsvRows(std::string_view text, const CsvRowVisitor& visit, std::size_t& stoppedAt);
