#include "cli/ExportCommand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cli/BibleChoice.h"
#include "cli/CommandLine.h"
#include "cli/JsonText.h"
#include "cli/Output.h"
#include "cli/QuestionColumns.h"
#include "cli/QuestionFileInput.h"
#include "cli/Utf8Escapes.h"
#include "cli/VerseTextColumn.h"
#include "cli/Windows1252Utf8.h"
#include "questions/QuestionFields.h"
#include "reference/BookList.h"
#include "scripture/BibleLibrary.h"

namespace {

constexpr char kCsvFormat[] = "csv";
constexpr char kJsonFormat[] = "json";

struct ExportOptions {
  std::string file;
  std::string output;
  std::string format = kCsvFormat;
  std::string verseBible;  // none: no verse_text column
};

constexpr std::string_view kVerseTextColumn = "verse_text";

constexpr std::string_view kRecordEnd = "\r\n";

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

// How the records of a format are written: what stands before each value of a record and
// what ends it, the forms of the bytes, and each book's abbreviation in those forms.
struct RecordFormat {
  std::array<Piece, kColumnCount> before;
  Piece end;
  const Utf8Forms& forms;
  std::array<Piece, kBookCount + 1> abbreviations;  // by book number; none for kNoBook
  std::size_t room = 0;  // what a record may touch, its start aside

  RecordFormat(const std::array<std::string, kColumnCount>& texts, std::string_view last,
               const Utf8Forms& forms, std::size_t longestForm)
      : end(last), forms(forms) {
    room = end.Length();
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      before[i] = Piece(texts[i]);
      room += before[i].Length();
    }
    for (int book = 1; book <= kBookCount; ++book) {
      const std::string_view abbreviation = BookAbbreviation(book);
      std::string text(longestForm * abbreviation.size() + kUtf8Slack, '\0');
      char* const end = WriteUtf8(abbreviation, forms, text.data());
      text.resize(static_cast<std::size_t>(end - text.data()));
      abbreviations[static_cast<std::size_t>(book)] = Piece(text);
    }
    // Each field in its longest forms (an abbreviation is no longer than the book's field),
    // and what the last write may touch beyond its end.
    room += longestForm * sizeof(QuestionFields) +
            std::max({kUtf8Slack + kFieldSlack, Piece::kWidth});
  }
};

// Writes one record straight into the output: each value converted between its punctuation.
// Each field is read from the record whole, its text up to its NUL.
void WriteRecord(const QuestionFields& question, const RecordFormat& format, const Piece& start,
                 Output& out) {
  const Utf8Forms& forms = format.forms;
  const auto& before = format.before;
  char* end = start.WriteAt(out.Room(start.Length() + format.room));
  end = before[ColumnIndex(Column::Book)].WriteAt(end);
  const int book = BookNumberFromField(FieldText(question.book));
  end = book == kNoBook ? WriteFieldUtf8<kBookWidth>(question.book, forms, end)
                        : format.abbreviations[static_cast<std::size_t>(book)].WriteAt(end);
  end = before[ColumnIndex(Column::Level)].WriteAt(end);
  end = WriteFieldUtf8<kLevelWidth>(question.level, forms, end);
  end = before[ColumnIndex(Column::Answer)].WriteAt(end);
  end = WriteFieldUtf8<kAnswerWidth>(question.answer, forms, end);
  end = before[ColumnIndex(Column::Reference)].WriteAt(end);
  end = WriteFieldUtf8<kReferenceWidth>(question.reference, forms, end);
  end = before[ColumnIndex(Column::Question)].WriteAt(end);
  end = WriteFieldUtf8<kQuestionWidth>(question.question, forms, end);
  for (std::size_t n = 0; n < kAnswerCount; ++n) {
    end = before[ColumnIndex(Column::AnswerA) + n].WriteAt(end);
    end = WriteFieldUtf8<kAnswerTextWidth>(question.answers[n], forms, end);
  }
  end = before[ColumnIndex(Column::Deleted)].WriteAt(end);
  end = WriteFieldUtf8<1>(&question.deleted, forms, end);
  out.Wrote(format.end.WriteAt(end));
}

// UTF-8 text inside a quoted CSV value: a quote doubled.
std::string CsvValue(std::string_view text) {
  std::string value;
  for (const char c : text) value.append(c == '"' ? 2 : 1, c);
  return value;
}

// UTF-8 text inside a JSON string.
std::string JsonStringValue(std::string_view text) {
  const std::string quoted = JsonText(text);
  return quoted.substr(1, quoted.size() - 2);
}

// One record a line, every value quoted, lines ended by CR LF.
class CsvRecords {
 public:
  static constexpr VerseTextColumn::Escape kEscape = CsvValue;

  CsvRecords(Output& out, VerseTextColumn* verses) : out(out), verses(verses) {
    std::string header;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      if (i > 0) header += ',';
      header += kColumnNames[i];
    }
    if (verses != nullptr) header.append(",").append(kVerseTextColumn);
    header += kRecordEnd;
    out.Write(header);
  }

  void Add(const QuestionFields& question) {
    if (verses == nullptr) return WriteRecord(question, kFormat, kStart, out);
    WriteRecord(question, kVersesFormat, kStart, out);
    out.Write(verses->TextOf(question));
    out.Write(kRecordClose);
  }

  void Finish() {}

 private:
  static constexpr std::string_view kRecordClose = "\"\r\n";

  // The record's last value, or the opening of the verse text that follows it.
  static RecordFormat MakeFormat(std::string_view last) {
    std::array<std::string, kColumnCount> before;
    before.fill("\",\"");
    before[0] = "\"";
    return RecordFormat(before, last, CsvValueForms(), kLongestCsvValueForm);
  }
  inline static const RecordFormat kFormat = MakeFormat(kRecordClose);
  inline static const RecordFormat kVersesFormat = MakeFormat("\",\"");
  inline static const Piece kStart{""};

  Output& out;
  VerseTextColumn* verses;
};

// One JSON array of objects, one object a line, keys in column order.
class JsonRecords {
 public:
  static constexpr VerseTextColumn::Escape kEscape = JsonStringValue;

  JsonRecords(Output& out, VerseTextColumn* verses) : out(out), verses(verses) { out.Write("["); }

  void Add(const QuestionFields& question) {
    const Piece& start = count++ == 0 ? kFirstStart : kStart;
    if (verses == nullptr) return WriteRecord(question, kFormat, start, out);
    WriteRecord(question, kVersesFormat, start, out);
    out.Write(verses->TextOf(question));
    out.Write(kRecordClose);
  }

  void Finish() { out.Write(count > 0 ? "\n]\n" : "]\n"); }

 private:
  static constexpr std::string_view kRecordClose = "\"}";

  // The record's last value, or the opening of the verse text that follows it.
  static RecordFormat MakeFormat(std::string_view last) {
    std::array<std::string, kColumnCount> before;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
      before[i] = (i == 0 ? "{" : "\", ") + JsonText(kColumnNames[i]) + ": \"";
    }
    return RecordFormat(before, last, JsonStringForms(), kLongestJsonStringForm);
  }
  inline static const RecordFormat kFormat = MakeFormat(kRecordClose);
  inline static const RecordFormat kVersesFormat = MakeFormat("\", " + JsonText(kVerseTextColumn) + ": \"");
  inline static const Piece kFirstStart{"\n  "};
  inline static const Piece kStart{",\n  "};

  Output& out;
  VerseTextColumn* verses;
  std::size_t count = 0;
};

// The questions of the file as records; with a Bible, each with its verse text.
template <typename Records>
bool ExportQuestions(const std::string& file, Output& out, BibleLibrary* library, const Bible* bible) {
  std::optional<VerseTextColumn> verses;
  if (bible != nullptr) verses.emplace(*library, *bible, Records::kEscape);
  Records records(out, verses ? &*verses : nullptr);
  const bool read = VisitQuestionFile(
      file, [&records](const QuestionFields& question, std::size_t) { records.Add(question); });
  records.Finish();
  return read;
}

ExitStatus RunExport(const ExportOptions& options) {
  std::optional<BibleLibrary> library;
  const Bible* bible = nullptr;
  if (!options.verseBible.empty()) {
    library.emplace(BookReading::WholeBooks);
    bible = ChooseBible(*library, options.verseBible);
    if (bible == nullptr) return ExitStatus::BadUsage;
  }
  BibleLibrary* verses = library ? &*library : nullptr;
  Output out(options.output);
  const bool read = options.format == kCsvFormat
                        ? ExportQuestions<CsvRecords>(options.file, out, verses, bible)
                        : ExportQuestions<JsonRecords>(options.file, out, verses, bible);
  if (!read) return ExitStatus::BadUsage;
  if (!out.Commit()) {
    out.Complain();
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
  command
      ->add_option("-o,--output", options->output,
                   "file to write, complete or not at all (standard output when - or not given)")
      ->check(NamesAFile());
  command->add_option("--format", options->format, "csv (RFC 4180, the default) or json")
      ->check(OneOf({kCsvFormat, kJsonFormat}));
  command->add_option("--verse-text", options->verseBible,
                      "add the column verse_text: the text of each question's reference in this "
                      "Bible (module name or abbreviation, such as KJV or WEB), empty when the "
                      "Bible lacks it");
  command->callback([options, &status] { status = RunExport(*options); });
}
