#include "cli/ImportCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/Complaint.h"
#include "cli/CsvRows.h"
#include "cli/ImportedRow.h"
#include "cli/InputFile.h"
#include "cli/Output.h"
#include "cli/SaveCheck.h"
#include "cli/Windows1252Utf8.h"
#include "questions/QuestionFileComposer.h"
#include "questions/QuestionList.h"
#include "questions/RegularFile.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct ImportOptions {
  std::string input;
  std::string output;
  bool skipBad = false;
};

// The whole of a file; the error number when it cannot be read.
int ReadWholeFile(const std::string& path, std::string& bytes) {
  const int file = OpenInput(path);
  if (file < 0) return errno;
  int error = ReadToEnd(file, bytes);
  if (close(file) != 0 && error == 0) error = errno;
  return error;
}

// Where the first byte that is not UTF-8 stands in a text that is UTF-8 up to it: its line and
// what is wrong, counted in characters from the start of the line.
std::string NotUtf8Fault(std::string_view text, std::size_t at, std::size_t& line) {
  const std::string_view before = text.substr(0, at);
  line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::string_view onLine = before.substr(before.rfind('\n') + 1);
  // Every byte of a character but its continuation bytes begins one.
  const auto characters = std::count_if(onLine.begin(), onLine.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[at]));
  return std::string("byte ") + byte + " at character " + std::to_string(characters + 1) +
         " of the line is not UTF-8, as the rest of the file is";
}

// Where each column stands in the rows, by the names of the header row.
class ColumnPlaces {
 public:
  // A fault text when a name is unknown or twice there, or a column is missing.
  std::string Read(const std::vector<std::string>& header) {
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

  // The row's values by column; a fault text when it has not one value a column.
  std::string Take(const std::vector<std::string>& values, QuestionRow& row) const {
    if (values.size() != count) {
      return std::to_string(values.size()) + " values where the header names " +
             std::to_string(count);
    }
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      row[column] = places[column] ? values[*places[column]] : std::string();
    }
    return {};
  }

 private:
  std::array<std::optional<std::size_t>, kColumnCount> places{};
  std::size_t count = 0;
};

// The rows taken so far and the questions they make.
struct ImportResult {
  QuestionList questions;  // written as the editor's save writes them
  std::size_t rows = 0;
  std::size_t deleted = 0;
  std::size_t faulty = 0;
  bool headerRead = false;
};

ExitStatus RunImport(const ImportOptions& options) {
  // The question file itself may be what goes to standard output.
  std::ostream& report = options.output == kStandardStream ? std::cerr : std::cout;
  std::string text;
  if (const int error = ReadWholeFile(options.input, text); error != 0) {
    ComplainAboutFile(options.input, error);
    return ExitStatus::BadUsage;
  }
  std::string_view csv = text;
  const bool byteOrderMark = csv.starts_with(kByteOrderMark);
  if (byteOrderMark) csv.remove_prefix(kByteOrderMark.size());
  // A spreadsheet's "ANSI" save holds no UTF-8 character of two or more bytes at all; a file
  // that mixes them with other bytes is neither encoding, and no reading of it is safe.
  const Utf8Reading reading = ReadAsUtf8(csv);
  if (reading.firstBad != std::string_view::npos && (byteOrderMark || reading.multiByte)) {
    std::size_t line = 0;
    const std::string fault = NotUtf8Fault(csv, reading.firstBad, line);
    report << options.input << ':' << line << ": " << fault << '\n'
              << options.input << ": nothing written\n";
    return ExitStatus::FaultsFound;
  }
  const TextEncoding encoding = reading.firstBad == std::string_view::npos
                                    ? TextEncoding::Utf8
                                    : TextEncoding::Windows1252;

  UseBuiltInReferenceTable();
  SaveCheck save(Validation::On);
  ColumnPlaces columns;
  ImportResult result;
  const auto fault = [&](std::size_t row, std::string_view message) {
    ++result.faulty;
    report << options.input << ':' << row << ": " << message << '\n';
  };
  QuestionRow row;
  QuestionFields record;
  QuestionFields saved;
  std::size_t stoppedAt = 0;
  bool headerSeen = false;
  const std::string stopped = ReadCsvRows(csv, [&](const std::vector<std::string>& values, std::size_t line) {
    if (!headerSeen) {
      headerSeen = true;
      const std::string headerFault = columns.Read(values);
      result.headerRead = headerFault.empty();
      if (!result.headerRead) fault(line, headerFault);
      return;
    }
    if (!result.headerRead) return;
    ++result.rows;
    std::string message = columns.Take(values, row);
    std::string_view chapterVerse;
    if (message.empty()) message = QuestionOfRow(row, encoding, record, chapterVerse);
    if (message.empty()) {
      const FieldRule rule = save.Check(record, chapterVerse, saved);
      if (rule != FieldRule::Accepted) message = FieldRuleMessage(rule);
    }
    if (!message.empty()) {
      fault(line, message);
    } else if (saved.deleted == kDeletedMark) {
      ++result.deleted;  // Save leaves a deleted question out of the file
    } else {
      result.questions.AppendQuestion(saved);
    }
  }, stoppedAt);
  if (!stopped.empty()) fault(stoppedAt, stopped);
  if (stoppedAt == 0 && !result.headerRead && result.faulty == 0) fault(1, "no header row");

  report << options.input << ": " << result.rows << (result.rows == 1 ? " row" : " rows");
  if (result.faulty > 0 && (!options.skipBad || !result.headerRead || !stopped.empty())) {
    report << ", " << result.faulty << " faulty: nothing written\n";
    return ExitStatus::FaultsFound;
  }
  Output out(options.output);
  ComposeQuestionFile(result.questions, [&out](std::string_view block, bool) {
    out.Write(block);
    return out.Error() == 0;
  });
  const bool committed = out.Commit();
  if (!out.Placed()) {
    report << ": nothing written\n";
    out.Complain();
    return ExitStatus::BadUsage;
  }
  report << ", " << result.questions.QuestionCount() << " written to " << options.output;
  if (result.deleted > 0) report << ", " << result.deleted << " deleted left out";
  if (result.faulty > 0) report << ", " << result.faulty << " faulty left out";
  report << '\n';
  // Written, but its folder not synced.
  if (!committed) {
    out.Complain();
    return ExitStatus::BadUsage;
  }
  return result.faulty > 0 ? ExitStatus::FaultsFound : ExitStatus::Success;
}

}  // namespace

void AddImportCommand(CLI::App& app, ExitStatus& status) {
  auto options = std::make_shared<ImportOptions>();
  CLI::App* command = app.add_subcommand(
      "import", "Make a question file from CSV rows named by a header row (UTF-8, with or "
                "without a BOM, or Windows-1252 when it holds no UTF-8 character of two bytes "
                "or more; a mix is refused). Every row goes through the field rules; "
                "while any row is faulty nothing is written.");
  command->add_option("IN", options->input, "CSV file with the columns that export writes")
      ->required();
  command
      ->add_option("-o,--output", options->output,
                   "question file to write (- for standard output)")
      ->required()
      ->check(NamesAFile());
  command->add_flag("--skip-bad", options->skipBad, "write the good rows, leaving the faulty out");
  command->callback([options, &status] { status = RunImport(*options); });
}
