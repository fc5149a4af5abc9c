#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Called for each row of a CSV text with its values and the line of the text it starts on,
// counted from 1 (a value may hold line breaks). The values last until the call returns.
using CsvRowVisitor = std::function<void(std::span<const std::string> values, std::size_t line)>;

// Reads RFC 4180 CSV fed to it block by block, keeping every blank of every value, and hands
// each row to visit as soon as it ends. A carriage return, a line feed or both end a row; a
// line that holds nothing else is no row. A double quote stands inside a value only where the
// value is quoted, doubled, and nothing but a comma or a line break follows a closing quote.
class CsvRows {
 public:
  // The text begins on line firstLine of what it was taken from.
  explicit CsvRows(CsvRowVisitor visit, std::size_t firstLine = 1);

  // The text's next bytes; false once the text cannot be read on (see Finish).
  bool Feed(std::string_view block);
  // After the last block: an empty text when the whole text was read, else the reason it
  // stopped, which belongs to the row starting on line StoppedAt().
  std::string Finish();
  std::size_t StoppedAt() const { return stoppedAt; }

 private:
  enum class Place { RowStart, ValueStart, Unquoted, Quoted, QuoteInQuoted };

  std::string_view::size_type TakeUnquoted(std::string_view block);
  std::string_view::size_type TakeQuoted(std::string_view block);
  bool Fail(const char* reason);
  void BeginValue();
  void EndValue();
  void EndRow();

  CsvRowVisitor visit;
  // The values of the row being read; only the first valueCount are its, the rest keep
  // their space for the rows to come.
  std::vector<std::string> values;
  std::size_t valueCount = 0;
  Place place = Place::RowStart;
  std::size_t line = 1;        // the line the next byte is on
  std::size_t rowStart = 0;    // the line the row being read starts on
  const char* fault = nullptr;
  std::size_t stoppedAt = 0;
};
