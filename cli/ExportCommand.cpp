#include "cli/ExportCommand.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "cli/Complaint.h"
#include "cli/JsonText.h"
#include "cli/Output.h"
#include "cli/QuestionColumns.h"
#include "cli/QuestionFileInput.h"
#include "cli/Utf8Escapes.h"
#include "cli/Windows1252Utf8.h"

namespace {

enum class Format { Csv, Json };

struct ExportOptions {
  std::string file;
  std::string output;
  Format format = Format::Csv;
};

constexpr std::string_view kRecordEnd = "\r\n";

// The sum of the texts' lengths.
std::size_t TextsLength(const std::array<std::string_view, kColumnCount>& texts) {
  std::size_t length = 0;
  for (const std::string_view text : texts) length += text.size();
  return length;
}

// Writes text at out and gives its end.
char* WriteText(std::string_view text, char* out) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// What stands before each value of a record and what ends it, and their length.
struct Punctuation {
  std::array<std::string, kColumnCount> before;
  std::string end;
  std::size_t length = 0;

  Punctuation(std::array<std::string, kColumnCount> before, std::string end)
      : before(std::move(before)), end(std::move(end)) {
    for (const std::string& text : this->before) length += text.size();
    length += this->end.size();
  }
};

// Writes one record straight into the output: each value converted between its punctuation.
void WriteRecord(const QuestionFields& question, const Punctuation& punctuation,
                 std::string_view start, const Utf8Forms& forms, std::size_t longestForm,
                 Output& out) {
  const auto texts = ColumnTexts(question);
  char* end = out.Room(start.size() + punctuation.length + longestForm * TextsLength(texts) +
                       kUtf8Slack);
  end = WriteText(start, end);
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    end = WriteText(punctuation.before[i], end);
    end = WriteUtf8(texts[i], forms, end);
  }
  out.Wrote(WriteText(punctuation.end, end));
}

// One record a line, every value quoted, lines ended by CR LF.
class CsvRecords {
 public:
  explicit CsvRecords(Output& out) : out(out) {
    std::string header;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      if (i > 0) header += ',';
      header += kColumnNames[i];
    }
    header += kRecordEnd;
    out.Write(header);
  }

  void Add(const QuestionFields& question) {
    WriteRecord(question, kPunctuation, "", CsvValueForms(), kLongestCsvValueForm, out);
  }

  void Finish() {}

 private:
  static Punctuation MakePunctuation() {
    std::array<std::string, kColumnCount> before;
    before.fill("\",\"");
    before[0] = "\"";
    return Punctuation(std::move(before), "\"\r\n");
  }
  inline static const Punctuation kPunctuation = MakePunctuation();

  Output& out;
};

// One JSON array of objects, one object a line, keys in column order.
class JsonRecords {
 public:
  explicit JsonRecords(Output& out) : out(out) { out.Write("["); }

  void Add(const QuestionFields& question) {
    WriteRecord(question, kPunctuation, count++ == 0 ? "\n  " : ",\n  ", JsonStringForms(),
                kLongestJsonStringForm, out);
  }

  void Finish() { out.Write(count > 0 ? "\n]\n" : "]\n"); }

 private:
  static Punctuation MakePunctuation() {
    std::array<std::string, kColumnCount> before;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      before[i] = (i == 0 ? "{" : "\", ") + JsonText(kColumnNames[i]) + ": \"";
    }
    return Punctuation(std::move(before), "\"}");
  }
  inline static const Punctuation kPunctuation = MakePunctuation();

  Output& out;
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
