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
#include "cli/Windows1252Utf8.h"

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

  void Add(const QuestionFields& question) {
    line.assign(1, '"');  // each value's opening quote comes with the text before it
    const auto texts = ColumnTexts(question);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      // Converted in place, the bulk of any bank has nothing to double: the value stands
      // between its quotes whole, as csv_write gives it.
      const std::size_t start = line.size();
      AppendUtf8(texts[i], line);
      if (line.find('"', start) != std::string::npos) {
        // Every character may double, and csv_write puts the quotes around it.
        const std::string value = line.substr(start);
        line.resize(start - 1);
        line.resize(start - 1 + 2 * value.size() + 2);
        line.resize(start - 1 + csv_write(line.data() + start - 1, line.size() - (start - 1),
                                          value.data(), value.size()) - 1);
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

  void Add(const QuestionFields& question) {
    line.assign(count++ == 0 ? "\n  {" : ",\n  {");
    const auto texts = ColumnTexts(question);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      if (i > 0) line += ", ";
      line += '"';
      line += kColumnNames[i];
      line += "\": ";
      value.clear();
      AppendUtf8(texts[i], value);
      line += JsonText(value);
    }
    line += '}';
    out.Write(line);
  }

  void Finish() { out.Write(count > 0 ? "\n]\n" : "]\n"); }

 private:
  Output& out;
  std::string line;
  std::string value;  // kept, so that it keeps its storage from one question to the next
  std::size_t count = 0;
};

template <typename Records>
bool ExportQuestions(const std::string& file, Output& out) {
  Records records(out);
  const bool read = VisitQuestionFile(
      file, [&records](const QuestionFields& question, std::size_t) { records.Add(question); });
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
