#include "cli/StatsCommand.h"

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/InputFile.h"
#include "cli/MemoryFile.h"
#include "cli/QuestionFileInput.h"
#include "cli/QuestionTally.h"

namespace {

using Json = nlohmann::ordered_json;

struct StatsOptions {
  std::string file;
  bool json = false;
};

constexpr char kOtherName[] = "other";
constexpr std::string_view kNoBookName = "none";

// The counts by name, in order; books that no question names are left out.
Json Counts(const QuestionTally& tally, std::string_view what) {
  Json counts = Json::object();
  if (what == "testament") {
    counts["Old"] = tally.oldTestament;
    counts["New"] = tally.newTestament;
    counts[kOtherName] = tally.otherBooks;
  } else if (what == "books") {
    // The ordered JSON type keeps the order of insertion, so the books come out by number and not
    // by name.
    for (int book = 1; book <= kBookCount; ++book) {
      const std::size_t count = tally.books[static_cast<std::size_t>(book)];
      if (count > 0) counts[std::string(BookAbbreviation(book))] = count;
    }
    if (tally.books[kNoBook] > 0) counts[std::string(kNoBookName)] = tally.books[kNoBook];
  } else if (what == "levels") {
    // The tally has one slot more than there are names; the loop stops before it and back() reads
    // it.
    for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
      counts[std::string(kLevelNames[i])] = tally.levels[i];
    }
    counts[kOtherName] = tally.levels.back();
  } else {
    // Reached for "answers" but also for any name not tested above, so a new entry in kCountNames
    // needs a branch of its own.
    for (std::size_t i = 0; i < kAnswerLetters.size(); ++i) {
      counts[std::string(1, kAnswerLetters[i])] = tally.answers[i];
    }
    counts[kOtherName] = tally.answers.back();
  }
  return counts;
}

constexpr std::array<std::string_view, 4> kCountNames = {"testament", "books", "levels",
                                                         "answers"};

void PrintText(const QuestionTally& tally) {
  std::cout << "questions: " << tally.questions << "\ndeleted: " << tally.deleted << '\n';
  for (std::string_view what : kCountNames) {
    std::cout << what << ':';
    const char* separator = " ";
    // Kept in a variable because items() only refers to the object, which must outlive the loop.
    const Json counts = Counts(tally, what);
    for (const auto& [name, count] : counts.items()) {
      std::cout << separator << name << ' ' << count;
      separator = ", ";
    }
    std::cout << '\n';
  }
  const auto duplicates = tally.Duplicates();
  std::cout << "duplicates: " << duplicates.size() << '\n';
  for (const QuestionTally::Duplicate& duplicate : duplicates) {
    std::cout << "  lines";
    const char* separator = " ";
    for (const std::size_t line : duplicate.lines) {
      std::cout << separator << line;
      separator = ", ";
    }
    std::cout << ": " << duplicate.question << '\n';
  }
}

void PrintJson(const QuestionTally& tally) {
  Json stats = {{"questions", tally.questions}, {"deleted", tally.deleted}};
  for (std::string_view what : kCountNames) stats[std::string(what)] = Counts(tally, what);
  // Made an array from the start, so that a file without duplicates gives [] and not null.
  Json duplicates = Json::array();
  for (const QuestionTally::Duplicate& duplicate : tally.Duplicates()) {
    duplicates.push_back({{"question", duplicate.question}, {"lines", duplicate.lines}});
  }
  stats["duplicates"] = std::move(duplicates);
  // With the replace handler a malformed UTF-8 byte becomes U+FFFD, where the default would throw;
  // the false leaves characters beyond ASCII unescaped.
  std::cout << stats.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

ExitStatus RunStats(const StatsOptions& options) {
  // The duplicates' texts are found in a second reading: a stream is kept for it in memory.
  MemoryFile stream;
  std::string path = options.file;
  if (!MakeRereadable(path, stream)) return ExitStatus::BadUsage;
  QuestionTally tally;
  bool read = VisitQuestionFile(path, [&tally](const QuestionFields& question, std::size_t line) {
    tally.Add(question, line);
  });
  if (read && tally.GroupDuplicates()) {
    read = VisitQuestionFile(path, [&tally](const QuestionFields& question, std::size_t line) {
      tally.Name(question, line);
    });
  }
  if (!read) return ExitStatus::BadUsage;
  options.json ? PrintJson(tally) : PrintText(tally);
  return ExitStatus::Success;
}

}  // namespace

void AddStatsCommand(CLI::App& app, ExitStatus& status) {
  // The parser fills the options and runs the callback after this function has returned. The
  // callback's shared pointer keeps them alive until then; status is held by reference and must
  // itself outlive the parse.
  auto options = std::make_shared<StatsOptions>();
  CLI::App* command = app.add_subcommand(
      "stats", "Count the questions of a file by testament, book, level and correct answer, "
               "and list the questions it holds more than once (case and runs of blanks "
               "folded) with their line numbers.");
  command->add_option("FILE", options->file, "question file (.qus or .qbk)")->required();
  command->add_flag("--json", options->json, "write the counts as one JSON document");
  command->callback([options, &status] { status = RunStats(*options); });
}
