#include "cli/RowImport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/CsvRows.h"
#include "editing/QuestionFieldRules.h"
#include "files/ReadFully.h"
#include "questions/QuestionLineWriter.h"

std::string ColumnPlaces::Read(std::span<const std::string> header) {
  count = header.size();
  for (std::size_t at = 0; at < header.size(); ++at) {
    const std::optional<std::size_t> column = ColumnNamed(header[at]);
    if (!column) return "unknown column \"" + header[at] + "\"";
    if (places[*column]) return "column \"" + header[at] + "\" twice";
    places[*column] = at;
  }
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (!places[column] && column != ColumnIndex(Column::Deleted)) {
      return "no column \"" + std::string(kColumnNames[column]) + "\"";
    }
  }
  return {};
}

std::string ColumnPlaces::Take(std::span<const std::string> values, QuestionRow& row) const {
  if (values.size() != count) {
    return std::to_string(values.size()) + " values where the header names " +
           std::to_string(count);
  }
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    row[column] = places[column] ? std::string_view(values[*places[column]]) : std::string_view();
  }
  return {};
}

void QuestionLines::Put(const QuestionFields& question) {
  if (capacity - size < kTextModeLineRoom) {
    capacity = std::max(2 * capacity, size + kTextModeLineRoom);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (size > 0) std::memcpy(grown.get(), bytes.get(), size);
    bytes = std::move(grown);
  }
  size = static_cast<std::size_t>(WriteTextModeLine(question, bytes.get() + size) - bytes.get());
}

std::string FaultReport(std::string_view name, std::size_t line, std::string_view message) {
  std::string report(name);
  report.append(1, ':').append(std::to_string(line)).append(": ").append(message).append(1, '\n');
  return report;
}

void RowCounts::Add(const RowCounts& more) {
  rows += more.rows;
  good += more.good;
  deleted += more.deleted;
  faulty += more.faulty;
}

void RowImport::Fault(ImportedPiece& piece, std::size_t line, std::string_view message) const {
  ++piece.counts.faulty;
  piece.faults += FaultReport(name, line, message);
}

ImportedPiece RowImport::Read(const TextPiece& piece) {
  ImportedPiece imported;
  QuestionRow row;
  ConvertedTexts converted;
  QuestionInputView shown;
  shown.validate = true;
  QuestionFields saved;
  CsvRows csv(
      [&](std::span<const std::string> values, std::size_t line) {
        if (!headerSeen) {
          headerSeen = true;
          const std::string headerFault = columns.Read(values);
          headerRead = headerFault.empty();
          if (!headerRead) Fault(imported, line, headerFault);
          return;
        }
        if (!headerRead) return;
        ++imported.counts.rows;
        std::string message = columns.Take(values, row);
        if (message.empty()) message = QuestionOfRow(row, file, converted, shown);
        if (message.empty()) {
          const FieldRule rule = CheckQuestionFields(shown, saved);
          if (rule != FieldRule::Accepted) message = FieldRuleMessage(rule);
        }
        if (!message.empty()) {
          Fault(imported, line, message);
        } else if (saved.deleted == kDeletedMark) {
          ++imported.counts.deleted;
        } else {
          imported.lines.Put(saved);
          ++imported.counts.good;
        }
      },
      piece.line);
  constexpr std::size_t kBlock = 256 * 1024;
  std::vector<char> block(std::min(kBlock, piece.length));
  for (std::size_t done = 0; done < piece.length;) {
    const std::size_t wanted = std::min(block.size(), piece.length - done);
    const ssize_t got = ReadFully(fd, block.data(), wanted, static_cast<off_t>(piece.start + done));
    if (got < 0) {
      imported.readError = errno;
      return imported;
    }
    // A file cut short since it was looked at ends where it ends now.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
    if (!csv.Feed(std::string_view(block.data(), static_cast<std::size_t>(got)))) break;
  }
  const std::string stopped = csv.Finish();
  if (!stopped.empty()) {
    Fault(imported, csv.StoppedAt(), stopped);
    imported.stopped = true;
  }
  return imported;
}
