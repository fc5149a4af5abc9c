#include "cli/FindCommand.h"

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/Complaint.h"
#include "cli/QuestionFileInput.h"
#include "codepage/Windows1252Utf8.h"
#include "questions/QuestionMatch.h"

namespace {

struct FindOptions {
  std::vector<std::string> fields;
  int level = kAnyLevel;
  bool ignoreCase = false;
  bool wholeWords = false;
  std::string pattern;
  std::vector<std::string> files;
};

const std::map<std::string, unsigned> kFieldNames = {
    {"question", kMatchQuestion}, {"answers", kMatchAnswers}, {"reference", kMatchReference}};

// The line of a match: FILE:LINE: NUMBER REFERENCE QUESTION, the texts in UTF-8.
std::string MatchLine(const std::string& file, std::size_t line, std::size_t number,
                      const QuestionFields& question) {
  std::string text = file + ':' + std::to_string(line) + ": " + std::to_string(number) + ' ';
  AppendUtf8(FieldText(question.reference), text);
  text += ' ';
  AppendUtf8(FieldText(question.question), text);
  return text += '\n';
}

ExitStatus RunFind(const FindOptions& options) {
  if (!IsUtf8(options.pattern)) {
    Complain("the pattern is not UTF-8 text");
    return ExitStatus::BadUsage;
  }
  Windows1252Conversion pattern = ToWindows1252(options.pattern);
  if (pattern.unmapped) {
    Complain("the pattern holds " + CodePointName(*pattern.unmapped) + ", which a question file cannot hold");
    return ExitStatus::BadUsage;
  }
  MatchCriteria criteria;
  criteria.text = std::move(pattern.bytes);
  if (!options.fields.empty()) {
    criteria.fields = 0;
    for (const std::string& name : options.fields) criteria.fields |= kFieldNames.at(name);
  }
  criteria.letterCase = options.ignoreCase ? MatchCase::Ignore : MatchCase::Exact;
  criteria.words = options.wholeWords ? MatchWords::Whole : MatchWords::Anywhere;
  criteria.level = options.level;
  const QuestionMatcher matcher(criteria);

  bool found = false;
  bool unreadable = false;
  for (const std::string& file : options.files) {
    std::size_t number = 0;
    const bool read = VisitQuestionFile(file, [&](const QuestionFields& question, std::size_t line) {
      if (matcher.Matches(question)) {
        std::cout << MatchLine(file, line, number, question);
        found = true;
      }
      ++number;
    });
    unreadable = unreadable || !read;
  }
  std::cout.flush();
  if (unreadable || !std::cout) return ExitStatus::BadUsage;
  return found ? ExitStatus::Success : ExitStatus::NothingFound;
}

}  // namespace

void AddFindCommand(CLI::App& app, ExitStatus& status) {
  auto options = std::make_shared<FindOptions>();
  CLI::App* command = app.add_subcommand(
      "find", "List the questions of files that hold a text, one line each: FILE:LINE: NUMBER "
              "REFERENCE QUESTION, LINE counted from 1 and NUMBER the position in the editor's "
              "list, from 0. Exit 0 when something matched, 1 when nothing did.");
  command->add_option("--in", options->fields,
                      "fields to look in, separated by commas (default: all three)")
      ->delimiter(',')
      ->check(CLI::IsMember(kFieldNames));
  command->add_option("--level", options->level, "only questions of this level: 1 Single to 4 Home Run")
      ->check(CLI::Range(1, 4));
  command->add_flag("-i,--ignore-case", options->ignoreCase,
                    "ignore case, accented letters included (\u00e9 matches \u00c9)");
  command->add_flag("-w,--word", options->wholeWords,
                    "whole words only: the text may not touch a letter or digit on either side");
  command->add_option("PATTERN", options->pattern, "the text to look for")->required();
  command->add_option("FILE", options->files, "question files (.qus or .qbk)")->required();
  command->callback([options, &status] { status = RunFind(*options); });
}
