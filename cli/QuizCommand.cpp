#include "cli/QuizCommand.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/Complaint.h"
#include "cli/QuizFileDraw.h"
#include "files/ReplacementFile.h"
#include "questions/QuestionList.h"
#include "quizsets/QuizSetFiles.h"

namespace {

using Json = nlohmann::ordered_json;

// The lines of the file that hold the questions at the positions.
Json Lines(const std::vector<std::uint32_t>& positions) {
  Json lines = Json::array();
  for (const std::uint32_t position : positions) lines.push_back(std::uint64_t{position} + 1);
  return lines;
}

void PrintJson(const QuizDraw& draw, std::uint64_t seed) {
  Json sets = Json::array();
  for (const QuizSet& set : draw.sets) {
    sets.push_back({{"questions", Lines(set.questions)}, {"alternates", Lines(set.alternates)}});
  }
  const Json document = {{"seed", seed}, {"sets", std::move(sets)}};
  std::cout << document.dump() << '\n';
}

ExitStatus WriteSetFiles(const std::string& prefix, const QuestionList& list,
                         const QuizDraw& draw) {
  const int count = static_cast<int>(draw.sets.size());
  for (int number = 1; number <= count; ++number) {
    const std::string path = QuizSetFilePath(prefix, number, count);
    ReplacementFile file(path);
    if (!WriteQuizSetFile(file, list, draw.sets[static_cast<std::size_t>(number - 1)])) {
      ComplainAboutReplacement(path, file);
      return ExitStatus::BadUsage;
    }
  }
  return ExitStatus::Success;
}

ExitStatus RunQuiz(const QuizArguments& arguments, const QuizOptions& options,
                   const QuizPrinter& print) {
  if (arguments.output == QuizOutput::Pdf) return print(arguments, options);
  QuestionList list;
  QuizDraw draw;
  const ExitStatus drawn = DrawQuizFromFile(arguments, options, list, draw);
  if (drawn != ExitStatus::Success) return drawn;
  if (arguments.output == QuizOutput::Qus) return WriteSetFiles(arguments.qusPrefix, list, draw);
  PrintJson(draw, options.seed);
  return ExitStatus::Success;
}

}  // namespace

void AddQuizCommand(CLI::App& app, ExitStatus& status, QuizPrinter print) {
  AddQuizArguments(app, [&status, print](const QuizArguments& arguments,
                                         const QuizOptions& options) {
    status = RunQuiz(arguments, options, print);
  });
}
