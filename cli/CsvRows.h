#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <csv.h>

// Called for each row of a CSV text with its values and the line of the text it starts on,
// counted from 1 (a value may hold line breaks).
using CsvRowVisitor = std::function<void(const std::vector<std::string>& values, std::size_t line)>;

// Reads RFC 4180 CSV fed to it block by block, keeping every blank of every value, and hands
// each row to visit as soon as it ends.
class CsvRows {
 public:
  explicit CsvRows(CsvRowVisitor visit);
  ~CsvRows();
  CsvRows(const CsvRows&) = delete;
  CsvRows& operator=(const CsvRows&) = delete;

  // The text's next bytes; false once the text cannot be read on (see Finish).
  bool Feed(std::string_view block);
  // After the last block: an empty text when the whole text was read, else the reason it
  // stopped, which belongs to the row starting on line StoppedAt().
  std::string Finish();
  std::size_t StoppedAt() const { return stoppedAt; }

 private:
  static void EndValue(void* value, std::size_t length, void* data);
  static void EndRow(int, void* data);

  csv_parser parser{};
  bool ready = false;
  bool failed = false;
  CsvRowVisitor visit;
  std::vector<std::string> values;
  std::size_t line = 0;        // the line being parsed
  std::size_t rowStart = 0;    // the line the row being read starts on; 0 between rows
  bool atLineStart = true;     // whether the next byte begins a line
  std::size_t stoppedAt = 0;
};
