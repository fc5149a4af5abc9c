#include "cli/CheckCommand.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/JsonText.h"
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
    if (json) std::cout << "{\"files\": [";
  }

  void BeginFile(const std::string& file) {
    name = file;
    if (!json) return;
    std::cout << (fileCount > 0 ? ",\n" : "\n") << "  {\"file\": " << JsonText(file)
              << ", \"faults\": [";
    fileFaults = 0;
  }

  void Fault(std::size_t line, std::string_view message) {
    ++faults;
    if (!json) {
      std::cout << name << ':' << line << ": " << message << '\n';
      return;
    }
    std::cout << (fileFaults > 0 ? ",\n" : "\n") << "    {\"line\": " << line
              << ", \"message\": " << JsonText(message) << '}';
    ++fileFaults;
  }

  void EndFile(std::size_t fileQuestions, bool read) {
    ++fileCount;
    questions += fileQuestions;
    if (!read) ++unreadable;
    if (json) {
      std::cout << (fileFaults > 0 ? "\n  ], " : "], ") << "\"questions\": " << fileQuestions
                << ", \"read\": " << (read ? "true" : "false") << '}';
    }
  }

  void Summary() {
    if (json) {
      std::cout << (fileCount > 0 ? "\n" : "") << "], \"questions\": " << questions
                << ", \"faults\": " << faults << ", \"unreadable\": " << unreadable << "}\n";
      return;
    }
    std::cout << fileCount << (fileCount == 1 ? " file, " : " files, ") << questions
              << (questions == 1 ? " question, " : " questions, ") << faults
              << (faults == 1 ? " fault" : " faults");
    if (unreadable > 0) std::cout << ", " << unreadable << " not read";
    std::cout << '\n';
  }

  ExitStatus Status() const {
    if (unreadable > 0) return ExitStatus::BadUsage;
    return faults > 0 ? ExitStatus::FaultsFound : ExitStatus::Success;
  }

 private:
  bool json;
  std::string name;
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
      count = line;
      const FieldRule rule = save.Check(question);
      if (rule != FieldRule::Accepted) report.Fault(line, FieldRuleMessage(rule));
    });
    report.EndFile(count, read);
  }
  report.Summary();
  std::cout.flush();
  return report.Status();
}

}  // namespace

void AddCheckCommand(CLI::App& app, ExitStatus& status) {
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
