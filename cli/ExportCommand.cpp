#include "cli/ExportCommand.h"

#include <map>
#include <memory>
#include <string>

#include <csv.h>

#include "cli/Complaint.h"
#include "cli/JsonText.h"
#include "cli/Output.h"
#include "cli/QuestionColumns.h"
#include "cli/QuestionFileInput.h"

namespace {

enum class Format { Csv, Json };

struct ExportOptions {
  std::string file;
  std::string output;
  Format format = Format::Csv;
};

constexpr std::string_view kRecordEnd = "\r\n";
// Between two quoted values, and after the last one.
constexpr std::string_view kValueSeparator = "\",\"";
constexpr std::string_view kLastValueEnd = "\"\r\n";

// One record a line, every value quoted, lines ended by CR LF.
class CsvRecords {
 public:
  explicit CsvRecords(Output& out) : out(out) {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      if (i > 0) line += ',';
      line += kColumnNames[i];
    }
    line += kRecordEnd;
    out.Write(line);
  }

  void Add(const QuestionRow& row) {
    line.assign(1, '"');  // each value's opening quote comes with the text before it
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      const std::string& value = row[i];
      if (value.find('"') == std::string::npos) {
        // Nothing to double: the value goes between its quotes whole, as csv_write gives it.
        line += value;
      } else {
        // Every character may double, and csv_write puts the quotes around it.
        line.pop_back();
        const std::size_t start = line.size();
        line.resize(start + 2 * value.size() + 2);
        line.resize(start + csv_write(line.data() + start, line.size() - start, value.data(),
                                      value.size()) - 1);
      }
      line += i + 1 < kColumnCount ? kValueSeparator : kLastValueEnd;
    }
    out.Write(line);
  }

  void Finish() {}

 private:
  Output& out;
  std::string line;
};

// One JSON array of objects, one object a line, keys in column order.
class JsonRecords {
 public:
  explicit JsonRecords(Output& out) : out(out) { out.Write("["); }

  void Add(const QuestionRow& row) {
    line.assign(count++ == 0 ? "\n  {" : ",\n  {");
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      if (i > 0) line += ", ";
      line += '"';
      line += kColumnNames[i];
      line += "\": ";
      line += JsonText(row[i]);
    }
    line += '}';
    out.Write(line);
  }

  void Finish() { out.Write(count > 0 ? "\n]\n" : "]\n"); }

 private:
  Output& out;
  std::string line;
  std::size_t count = 0;
};

template <typename Records>
bool ExportQuestions(const std::string& file, Output& out) {
  Records records(out);
  QuestionRow row;
  const bool read = VisitQuestionFile(file, [&](const QuestionFields& question, std::size_t) {
    RowOfQuestion(question, row);
    records.Add(row);
  });
  records.Finish();
  return read;
}

ExitStatus RunExport(const ExportOptions& options) {
  Output out(options.output);
  const bool read = options.format == Format::Csv ? ExportQuestions<CsvRecords>(options.file, out)
                                                  : ExportQuestions<JsonRecords>(options.file, out);
  if (!read) return ExitStatus::BadUsage;
  if (!out.Commit()) {
    ComplainAboutFile(options.output.empty() ? "standard output" : options.output, out.Error());
    return ExitStatus::BadUsage;
  }
  return ExitStatus::Success;
}

}  // namespace

void AddExportCommand(CLI::App& app, ExitStatus& status) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command = app.add_subcommand(
      "export", "Write the questions of a file as UTF-8, one record a question, with the columns "
                "book, level, answer, reference, question, answer_a to answer_d and deleted.");
  command->add_option("FILE", options->file, "question file (.qus or .qbk)")->required();
  command->add_option("-o,--output", options->output,
                      "file to write, complete or not at all (standard output when not given)");
  command->add_option("--format", options->format, "csv (RFC 4180, the default) or json")
      ->transform(CLI::CheckedTransformer(std::map<std::string, Format>{{"csv", Format::Csv},
                                                                        {"json", Format::Json}}));
  command->callback([options, &status] { status = RunExport(*options); });
}
