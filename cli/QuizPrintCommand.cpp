#include "cli/QuizPrintCommand.h"

#include <filesystem>

#include "cli/HeadlessPrintJob.h"
#include "cli/QuizFileDraw.h"
#include "codepage/PrintedFileName.h"
#include "questions/QuestionList.h"
#include "quizsets/QuizSetPrint.h"

ExitStatus RunQuizPrint(const QuizArguments& arguments, const QuizOptions& options) {
  QuestionList list;
  QuizDraw draw;
  const ExitStatus drawn = DrawQuizFromFile(arguments, options, list, draw);
  if (drawn != ExitStatus::Success) return drawn;
  const std::string fileName = std::filesystem::path(arguments.file).filename().string();
  const QuizSetHeading heading{PrintedFileName(fileName), MaterialText(options.material),
                               options.seed};
  return RunHeadlessPrintJob(arguments.pdf, {}, [&](PrintDevice& job) {
    PrintQuizSets(job, list, draw.sets, heading);
  });
}
