#include "cli/QuizFileDraw.h"

#include <iostream>

#include "cli/Complaint.h"
#include "cli/QuestionFileInput.h"
#include "questions/QuestionList.h"

ExitStatus DrawQuizFromFile(const QuizArguments& arguments, const QuizOptions& options,
                            QuestionList& list, QuizDraw& draw) {
  if (!LoadQuestionFile(arguments.file, list)) return ExitStatus::BadUsage;
  // Said before the draw, so that a shortfall of the verse rule can be drawn again too.
  if (!arguments.seed && arguments.output != QuizOutput::Json) {
    std::cout << "seed " << options.seed << '\n';
  }
  draw = DrawQuizSets(list, options);
  if (!draw.shortfall.empty()) {
    Complain(draw.shortfall);
    return ExitStatus::FaultsFound;
  }
  return ExitStatus::Success;
}
