#include "quizsets/QuizSetFiles.h"

#include <algorithm>

#include "files/ReplacementFile.h"
#include "questions/QuestionFileComposer.h"
#include "questions/QuestionList.h"

namespace {

constexpr std::size_t kLeastNumberDigits = 2;

}  // namespace

std::string QuizSetFilePath(std::string_view prefix, int number, int count) {
  const std::size_t digits = std::max(kLeastNumberDigits, std::to_string(count).size());
  std::string numberText = std::to_string(number);
  numberText.insert(0, digits - std::min(digits, numberText.size()), '0');
  return std::string(prefix) + "-set" + numberText + ".qus";
}

bool WriteQuizSetFile(ReplacementFile& file, const QuestionList& list, const QuizSet& set) {
  QuestionList questions;
  for (const auto* part : {&set.questions, &set.alternates}) {
    for (const std::uint32_t position : *part) questions.AppendQuestion(list.QuestionAt(position));
  }
  return file.IsOpen() &&
         ComposeQuestionFile(questions, [&file](std::string_view block, bool last) {
           return file.Write(block) && (!last || file.Finish());
         }) &&
         file.Replace();
}
