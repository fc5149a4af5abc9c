#include "cli/ExportCommand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <string>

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

// A short text in room of a fixed width, so that it is copied without a call.
class Piece {
 public:
  Piece() = default;
  explicit Piece(std::string_view text) : length(std::min(text.size(), kWidth)) {
    std::memcpy(bytes.data(), text.data(), length);
  }
  std::size_t Length() const { return length; }
  // Writes the text at out, touching kWidth bytes, and gives its end.
  char* WriteAt(char* out) const {
    std::memcpy(out, bytes.data(), kWidth);
    return out + length;
  }
  static constexpr std::size_t kWidth = 32;

 private:
  std::array<char, kWidth> bytes{};
  std::size_t length = 0;
};

// What stands before each value of a record and what ends it, and their length.
struct Punctuation {
  std::array<Piece, kColumnCount> before;
  Piece end;
  std::size_t length = 0;

  Punctuation(const std::array<std::string, kColumnCount>& texts, std::string_view last)
      : end(last) {
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      before[i] = Piece(texts[i]);
      length += before[i].Length();
    }
    length += end.Length();
  }
};

// Writes one record straight into the output: each value converted between its punctuation.
void WriteRecord(const QuestionFields& question, const Punctuation& punctuation,
                 const Piece& start, const Utf8Forms& forms, std::size_t longestForm,
                 Output& out) {
  const auto texts = ColumnTexts(question);
  char* end = out.Room(start.Length() + punctuation.length + longestForm * TextsLength(texts) +
                       std::max(kUtf8Slack, Piece::kWidth));
  end = start.WriteAt(end);
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    end = punctuation.before[i].WriteAt(end);
    end = WriteUtf8(texts[i], forms, end);
  }
  out.Wrote(punctuation.end.WriteAt(end));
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
    WriteRecord(question, kPunctuation, kStart, CsvValueForms(), kLongestCsvValueForm, out);
  }

  void Finish() {}

 private:
  static Punctuation MakePunctuation() {
    std::array<std::string, kColumnCount> before;
    before.fill("\",\"");
    before[0] = "\"";
    return Punctuation(before, "\"\r\n");
  }
  inline static const Punctuation kPunctuation = MakePunctuation();
  inline static const Piece kStart{""};

  Output& out;
};

// One JSON array of objects, one object a line, keys in column order.
class JsonRecords {
 public:
  explicit JsonRecords(Output& out) : out(out) { out.Write("["); }

  void Add(const QuestionFields& question) {
    WriteRecord(question, kPunctuation, count++ == 0 ? kFirstStart : kStart, JsonStringForms(),
                kLongestJsonStringForm, out);
  }

  void Finish() { out.Write(count > 0 ? "\n]\n" : "]\n"); }

 private:
  static Punctuation MakePunctuation() {
    std::array<std::string, kColumnCount> before;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      before[i] = (i == 0 ? "{" : "\", ") + JsonText(kColumnNames[i]) + ": \"";
    }
    return Punctuation(before, "\"}");
  }
  inline static const Punctuation kPunctuation = MakePunctuation();
  inline static const Piece kFirstStart{"\n  "};
  inline static const Piece kStart{",\n  "};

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
