#include "cli/ImportCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/Complaint.h"
#include "cli/CsvRows.h"
#include "cli/EncodingScan.h"
#include "cli/ImportedRow.h"
#include "cli/InputFile.h"
#include "cli/MemoryFile.h"
#include "cli/Output.h"
#include "cli/SaveCheck.h"
#include "codepage/Windows1252Utf8.h"
#include "questions/QuestionLineWriter.h"

namespace {

struct ImportOptions {
  std::string input;
  std::string output;
  bool skipBad = false;
};

// Where each column stands in the rows, by the names of the header row.
class ColumnPlaces {
 public:
  // A fault text when a name is unknown or twice there, or a column is missing.
  std::string Read(std::span<const std::string> header) {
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
  std::string Take(std::span<const std::string> values, QuestionRow& row) const {
    if (values.size() != count) {
      return std::to_string(values.size()) + " values where the header names " +
             std::to_string(count);
    }
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      row[column] = places[column] ? std::string_view(values[*places[column]]) : std::string_view();
    }
    return {};
  }

 private:
  std::array<std::optional<std::size_t>, kColumnCount> places{};
  std::size_t count = 0;
};

// The rows taken so far.
struct ImportResult {
  std::size_t rows = 0;
  std::size_t written = 0;
  std::size_t deleted = 0;
  std::size_t faulty = 0;
  bool headerRead = false;
};

// Where the questions of the rows go as they are read: into the output file's replacement,
// which takes its name only once every row is good; or, for a stream, into memory until
// then, so that nothing reaches the stream while a row may be faulty.
class QuestionWriter {
 public:
  explicit QuestionWriter(Output& out) : out(out) {}

  void Put(const QuestionFields& question) {
    if (!out.IsStream()) {
      out.Wrote(WriteTextModeLine(question, out.Room(kTextModeLineRoom)));
      return;
    }
    const std::size_t size = pending.size();
    pending.resize(size + kTextModeLineRoom);
    pending.resize(
        static_cast<std::size_t>(WriteTextModeLine(question, pending.data() + size) - pending.data()));
    if (pending.size() >= kHeldBlock) Hold();
  }

  // Hands what is held to the stream; false after a line on standard error.
  bool Release() {
    if (!out.IsStream()) return true;
    Hold();
    if (!held.IsOpen() || held.Error() != 0) {
      ComplainAboutFile("memory", held.Error());
      return false;
    }
    return ReadBlocks(held.Path(), [this](std::string_view block) {
      out.Write(block);
      return out.Error() == 0;
    });
  }

 private:
  static constexpr std::size_t kHeldBlock = 256 * 1024;

  void Hold() {
    held.Write(pending);
    pending.clear();
  }

  Output& out;
  MemoryFile held;
  std::string pending;
};

ExitStatus RunImport(const ImportOptions& options) {
  // The question file itself may be what goes to standard output.
  std::ostream& report = options.output == kStandardStream ? std::cerr : std::cout;
  // The encoding is known only once every byte is looked at, before the rows are read: a
  // stream is kept in memory to be read twice.
  MemoryFile stream;
  std::string input = options.input;
  if (!MakeRereadable(input, stream)) return ExitStatus::BadUsage;
  // A spreadsheet's "ANSI" save holds no UTF-8 character of two or more bytes at all; a file
  // that mixes them with other bytes is neither encoding, and no reading of it is safe. The
  // same pass finds whether any value needs a look of its own.
  EncodingScan scan;
  FileBytes file;
  if (!ReadBlocks(input, [&scan, &file](std::string_view block) {
        scan.Feed(block);
        file.bytes.Add(LookAt(block));
        return true;
      })) {
    return ExitStatus::BadUsage;
  }
  if (!scan.Finish()) {
    report << options.input << ':' << scan.FaultLine() << ": " << scan.Fault() << '\n'
           << options.input << ": nothing written\n";
    return ExitStatus::FaultsFound;
  }
  file.encoding = scan.Encoding();

  UseBuiltInReferenceTable();
  ColumnPlaces columns;
  ImportResult result;
  Output out(options.output);
  QuestionWriter writer(out);
  const auto fault = [&](std::size_t line, std::string_view message) {
    ++result.faulty;
    report << options.input << ':' << line << ": " << message << '\n';
  };
  QuestionRow row;
  ConvertedTexts converted;
  // As the edit dialog's Save with the Validate box ticked.
  QuestionInputView shown;
  shown.validate = true;
  QuestionFields saved;
  bool headerSeen = false;
  CsvRows csv([&](std::span<const std::string> values, std::size_t line) {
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
    if (message.empty()) message = QuestionOfRow(row, file, converted, shown);
    if (message.empty()) {
      const FieldRule rule = CheckQuestionFields(shown, saved);
      if (rule != FieldRule::Accepted) message = FieldRuleMessage(rule);
    }
    if (!message.empty()) {
      fault(line, message);
    } else if (saved.deleted == kDeletedMark) {
      ++result.deleted;  // Save leaves a deleted question out of the file
    } else if (result.faulty == 0 || options.skipBad) {
      writer.Put(saved);
      ++result.written;
    }
  });
  bool first = true;
  if (!ReadBlocks(input, [&](std::string_view block) {
        if (first && scan.ByteOrderMark()) block.remove_prefix(kByteOrderMark.size());
        first = false;
        return csv.Feed(block);
      })) {
    return ExitStatus::BadUsage;
  }
  const std::string stopped = csv.Finish();
  if (!stopped.empty()) fault(csv.StoppedAt(), stopped);
  if (!headerSeen && stopped.empty()) fault(1, "no header row");

  report << options.input << ": " << result.rows << (result.rows == 1 ? " row" : " rows");
  if (result.faulty > 0 && (!options.skipBad || !result.headerRead || !stopped.empty())) {
    report << ", " << result.faulty << " faulty: nothing written\n";
    return ExitStatus::FaultsFound;
  }
  const bool committed = writer.Release() && out.Commit();
  if (!out.Placed()) {
    report << ": nothing written\n";
    out.Complain();
    return ExitStatus::BadUsage;
  }
  report << ", " << result.written << " written to " << options.output;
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
