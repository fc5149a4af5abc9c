#include "cli/CheckCommand.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/JsonText.h"
#include "cli/Output.h"
#include "cli/QuestionFileInput.h"
#include "cli/SaveCheck.h"

namespace {

struct CheckOptions {
  std::vector<std::string> files;
  bool noValidate = false;
  bool json = false;
};

// Writes the faults as they are found, as lines or as one JSON document, so that a file of
// any size is checked in constant memory.
class FaultReport {
 public:
  explicit FaultReport(bool json) : json(json) {
    if (json) out.Write("{\"files\": [");
  }

  // In JSON mode this leaves the file's object and its faults array open; EndFile closes both,
  // also for a file that could not be read.
  void BeginFile(const std::string& file) {
    // What was found so far goes ahead of any complaint about this file.
    out.Flush();
    if (!json) {
      linePrefix = file + ':';
      return;
    }
    // The separator goes before each file but the first, since the number of files to come is not
    // known here.
    out.Write(fileCount > 0 ? ",\n" : "\n");
    out.Write("  {\"file\": " + JsonText(file) + ", \"faults\": [");
    fileFaults = 0;
  }

  void Fault(std::size_t line, FieldRule rule) {
    ++faults;
    if (!json) {
      out.WriteNumbered(linePrefix, line, Ending(rule));
      return;
    }
    // The old value of fileFaults picks the separator: 0 for the first fault gives no comma, 1 for
    // the second gives one.
    out.WriteNumbered(fileFaults++ > 0 ? ",\n    {\"line\": " : "\n    {\"line\": ", line,
                      Ending(rule));
  }

  void EndFile(std::size_t fileQuestions, bool read) {
    ++fileCount;
    questions += fileQuestions;
    if (!read) ++unreadable;
    if (json) {
      // Without faults the array closes on the same line, as "faults": [], and otherwise on a line
      // of its own.
      out.Write(fileFaults > 0 ? "\n  ], " : "], ");
      out.WriteNumbered("\"questions\": ", fileQuestions,
                        read ? ", \"read\": true}" : ", \"read\": false}");
    }
  }

  void Summary() {
    if (json) {
      out.WriteNumbered(fileCount > 0 ? "\n], \"questions\": " : "], \"questions\": ", questions,
                        ", \"faults\": ");
      out.WriteNumbered("", faults, ", \"unreadable\": ");
      out.WriteNumbered("", unreadable, "}\n");
      return;
    }
    out.WriteNumbered("", fileCount, fileCount == 1 ? " file, " : " files, ");
    out.WriteNumbered("", questions, questions == 1 ? " question, " : " questions, ");
    out.WriteNumbered("", faults, faults == 1 ? " fault" : " faults");
    if (unreadable > 0) out.WriteNumbered(", ", unreadable, " not read");
    out.Write("\n");
  }

  // Writes out the report; false after a failure to write it, with a line on standard error.
  bool Commit() {
    if (out.Commit()) return true;
    out.Complain();
    return false;
  }

  // An unread file outranks faults: one unreadable file beside another with three faults gives
  // BadUsage, not FaultsFound.
  ExitStatus Status() const {
    if (unreadable > 0) return ExitStatus::BadUsage;
    return faults > 0 ? ExitStatus::FaultsFound : ExitStatus::Success;
  }

 private:
  // What follows the line number of a rule's fault, made once for each rule.
  const std::string& Ending(FieldRule rule) {
    // at() throws for a rule valued above VerseInvalid, so that must stay the highest value or the
    // array must grow with the enum.
    std::string& ending = endings.at(static_cast<std::size_t>(rule));
    // Empty means not made yet; a finished ending always holds at least its fixed punctuation.
    if (ending.empty()) {
      const std::string_view message = FieldRuleMessage(rule);
      ending = json ? ", \"message\": " + JsonText(message) + '}'
                    : std::string(": ").append(message) + '\n';
    }
    return ending;
  }

  bool json;
  Output out{""};
  std::string linePrefix;              // the file's name and a colon
  // Indexed by the rule's value.
  std::array<std::string, static_cast<std::size_t>(FieldRule::VerseInvalid) + 1> endings;
  std::size_t fileCount = 0;
  std::size_t fileFaults = 0;
  std::size_t questions = 0;
  std::size_t faults = 0;
  std::size_t unreadable = 0;
};

ExitStatus RunCheck(const CheckOptions& options) {
  UseBuiltInReferenceTable();
  SaveCheck save(options.noValidate ? Validation::Off : Validation::On);
  FaultReport report(options.json);
  for (const std::string& file : options.files) {
    report.BeginFile(file);
    std::size_t count = 0;
    const bool read = VisitQuestionFile(file, [&](const QuestionFields& question, std::size_t line) {
      // The last line number seen serves as the file's question count. It stays 0 when nothing is
      // visited, and questions visited before a failed read still count.
      count = line;
      const FieldRule rule = save.Check(question);
      if (rule != FieldRule::Accepted) report.Fault(line, rule);
    });
    report.EndFile(count, read);
  }
  report.Summary();
  // A report that could not be written gives BadUsage whatever the check found.
  if (!report.Commit()) return ExitStatus::BadUsage;
  return report.Status();
}

}  // namespace

void AddCheckCommand(CLI::App& app, ExitStatus& status) {
  // The parser fills the options and runs the callback after this function has returned, so the
  // callback's copy of the shared pointer keeps them alive. status is held by reference and must
  // outlive the parse.
  auto options = std::make_shared<CheckOptions>();
  CLI::App* check = app.add_subcommand(
      "check", "Check every question of each file as Save in the edit dialog would: one line "
               "FILE:LINE: message for each question refused, then a summary.");
  check->add_option("FILE", options->files, "question files (.qus or .qbk)")->required();
  check->add_flag("--no-validate", options->noValidate,
                  "leave chapter and verse unchecked, as with Validate cleared");
  check->add_flag("--json", options->json, "write the faults as one JSON document");
  check->callback([options, &status] { status = RunCheck(*options); });
}
