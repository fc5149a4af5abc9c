#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "cli/ImportedRow.h"
#include "cli/QuestionColumns.h"
#include "cli/RowCuts.h"

// Where each column stands in the rows, by the names of the header row.
class ColumnPlaces {
 public:
  // A fault text when a name is unknown or twice there, or a column is missing.
  std::string Read(std::span<const std::string> header);
  // The row's values by column; a fault text when it has not one value a column.
  std::string Take(std::span<const std::string> values, QuestionRow& row) const;

 private:
  std::array<std::optional<std::size_t>, kColumnCount> places{};
  std::size_t count = 0;
};

// The text-mode lines of questions, one after another.
class QuestionLines {
 public:
  void Put(const QuestionFields& question);
  std::string_view Bytes() const { return {bytes.get(), size}; }

 private:
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::size_t capacity = 0;
};

// The report's line for a fault of the file named name, on line.
std::string FaultReport(std::string_view name, std::size_t line, std::string_view message);

// What rows came to.
struct RowCounts {
  std::size_t rows = 0;     // after the header row
  std::size_t good = 0;     // taken into lines
  std::size_t deleted = 0;  // good but left out, as Save leaves them out
  std::size_t faulty = 0;   // the header row and what stopped the reading among them

  void Add(const RowCounts& more);
  bool operator==(const RowCounts&) const = default;
};

// What the rows of a piece of a CSV file came to.
struct ImportedPiece {
  RowCounts counts;
  std::string faults;       // the report's line for each fault, in order
  QuestionLines lines;
  bool stopped = false;     // the text could not be read on, the last fault says why
  int readError = 0;
};

// The rows of a CSV file, each as the edit dialog's Save with the Validate box ticked would
// take it, read a piece at a time from the open file fd. The first row read is the header;
// once it is read, pieces after it may be read at the same time on several threads.
class RowImport {
 public:
  // name is what the report calls the file; file is how its values are encoded.
  RowImport(int fd, std::string name, const FileBytes& file) : fd(fd), name(std::move(name)), file(file) {}

  ImportedPiece Read(const TextPiece& piece);

  bool HeaderSeen() const { return headerSeen; }
  // Whether the header row named the columns as they should be.
  bool HeaderRead() const { return headerRead; }

 private:
  void Fault(ImportedPiece& piece, std::size_t line, std::string_view message) const;

  int fd;
  std::string name;
  FileBytes file;
  ColumnPlaces columns;
  bool headerSeen = false;
  bool headerRead = false;
};
