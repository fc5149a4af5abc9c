#include "cli/QuizArguments.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <numeric>
#include <string>

#include "cli/CommandLine.h"
#include "quizsets/QuizRandom.h"

namespace {

constexpr char kHelp[] =
    "Draw match sets from a question bank: --sets sets of --size questions and --alternates "
    "alternates each, from the chapters from --from to --to (the whole bank without either; "
    "a missing --from is Gen, a missing --to Rev), --levels counting the Single, Double, "
    "Triple and Home Run questions of a set (adding up to --size; without it any level). No "
    "two questions of a set, alternates included, share a verse, and no question is in two "
    "sets unless --reuse is given. The same file, options and seed draw the same sets; "
    "without --seed one is chosen and written as a line \"seed S\" (with --json it is in the "
    "document). --json writes {\"seed\": S, \"sets\": [{\"questions\": [LINE, ...], "
    "\"alternates\": [LINE, ...]}, ...]} with the questions' lines in FILE, counted from 1. "
    "Exit 0 when the sets are drawn; 1, drawing nothing, when the bank cannot fill them, with "
    "what ran short; 2 on bad usage or a file that cannot be read or written.";

const std::string kJsonHelp =
    "write the seed and each set's questions and alternates, as line numbers of FILE, as one "
    "JSON document";

// "1 to 500" for the option's help.
std::string Range(int low, int high) {
  return std::to_string(low) + " to " + std::to_string(high);
}

// The seed is read here: CLI11's conversion takes "-1" and numbers past 2^64-1 too.
std::string SeedFault(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error == std::errc() && end == text.data() + text.size()) return {};
  return "\"" + text + "\" is no number from 0 to 2^64-1";
}

void ReadChapterMark(const std::optional<std::string>& text, const char* option,
                     ChapterMark& mark) {
  if (text && !ParseChapterMark(*text, mark)) {
    throw CLI::ValidationError(option, "\"" + *text + "\" is no book of the Bible and chapter");
  }
}

// The draw's options from the arguments; throws as bad usage when they make no draw.
QuizOptions OptionsOf(const QuizArguments& arguments) {
  QuizOptions options;
  options.sets = arguments.sets;
  options.size = arguments.size;
  options.alternates = arguments.alternates;
  if (!arguments.levels.empty()) {
    std::copy(arguments.levels.begin(), arguments.levels.end(), options.levels.begin());
    const int total = std::accumulate(arguments.levels.begin(), arguments.levels.end(), 0);
    if (total != arguments.size) {
      throw CLI::ValidationError("--levels", "the counts add up to " + std::to_string(total) +
                                                 ", not to the --size " +
                                                 std::to_string(arguments.size));
    }
  }
  if (arguments.from || arguments.to) {
    options.material.wholeBank = false;
    ReadChapterMark(arguments.from, "--from", options.material.from);
    ReadChapterMark(arguments.to, "--to", options.material.to);
  }
  options.reuse = arguments.reuse;
  options.seed = arguments.seed ? *arguments.seed : ChooseQuizSeed();
  const std::string fault = QuizOptionsFault(options);
  if (!fault.empty()) throw CLI::ValidationError(fault);
  return options;
}

}  // namespace

void AddQuizArguments(CLI::App& app, QuizRun run) {
  auto arguments = std::make_shared<QuizArguments>();
  CLI::App* command = app.add_subcommand("quiz", kHelp);
  command->add_option("FILE", arguments->file, "question file (.qus or .qbk)")->required();
  command->add_option("--sets", arguments->sets, "how many sets, " + Range(1, kMaxQuizSets))->required();
  command->add_option("--size", arguments->size, "questions of a set, " + Range(1, kMaxQuizSetSize))->required();
  command->add_option("--alternates", arguments->alternates,
                      "alternates of a set, of any level, " + Range(0, kMaxQuizAlternates) +
                          ", 0 unless given");
  command->add_option("--levels", arguments->levels,
                      "S,D,T,H: how many Single, Double, Triple and Home Run questions a set "
                      "holds, adding up to --size")
      ->delimiter(',')
      ->expected(static_cast<int>(kQuizLevelCount));
  command->add_option("--from", arguments->from, "\"BOOK CH\" or \"BOOK\" the material begins at");
  command->add_option("--to", arguments->to, "\"BOOK CH\" or \"BOOK\" the material ends at");
  command->add_flag("--reuse", arguments->reuse, "let a question be in more than one set");
  command->add_option("--seed", arguments->seed, "the seed of the draw, 0 to 2^64-1")
      ->check(SeedFault);
  CLI::Option* json = command->add_flag("--json", kJsonHelp);
  CLI::Option* pdf = command->add_option(
      "--pdf", arguments->pdf,
      "print the sets into a PDF file, each from a page of its own with its key")
      ->check(NamesAFile());
  CLI::Option* qus = command->add_option(
      "--qus", arguments->qusPrefix,
      "write each set, questions then alternates, as the question file PREFIX-setNN.qus")
      ->check(NamesAFile());
  json->excludes(pdf, qus);
  pdf->excludes(qus);
  command->callback([arguments, json, pdf, qus, run] {
    if (json->count() > 0) {
      arguments->output = QuizOutput::Json;
    } else if (pdf->count() > 0) {
      arguments->output = QuizOutput::Pdf;
    } else if (qus->count() > 0) {
      arguments->output = QuizOutput::Qus;
    } else {
      throw CLI::RequiredError("--json, --pdf or --qus");
    }
    run(*arguments, OptionsOf(*arguments));
  });
}
