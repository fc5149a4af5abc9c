#include "cli/QuizPrintCommand.h"

#include <bit>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/HeadlessPrintJob.h"
#include "cli/QuizFileDraw.h"
#include "cli/Windows1252Utf8.h"
#include "questions/QuestionList.h"
#include "quizsets/QuizSetPrint.h"

namespace {

constexpr char kNoWindows1252Form = '?';

// The bytes of a UTF-8 character from its first byte; 1 for a byte that begins none.
std::size_t CharacterLength(char first) {
  const int ones = std::countl_one(static_cast<unsigned char>(first));
  return ones >= 2 && ones <= 4 ? static_cast<std::size_t>(ones) : 1;
}

// The file's name without its folder in Windows-1252: a character without a Windows-1252
// form, or a byte of no UTF-8 character, prints as '?'.
std::string HeadingFileName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  std::string bytes;
  for (std::size_t at = 0; at < name.size();) {
    std::string_view character = std::string_view(name).substr(at, CharacterLength(name[at]));
    if (!IsUtf8(character)) character = character.substr(0, 1);
    const Windows1252Conversion converted = ToWindows1252(character);
    if (converted.unmapped) {
      bytes += kNoWindows1252Form;
    } else {
      bytes += converted.bytes;
    }
    at += character.size();
  }
  return bytes;
}

}  // namespace

ExitStatus RunQuizPrint(const QuizArguments& arguments, const QuizOptions& options) {
  QuestionList list;
  QuizDraw draw;
  const ExitStatus drawn = DrawQuizFromFile(arguments, options, list, draw);
  if (drawn != ExitStatus::Success) return drawn;
  const QuizSetHeading heading{HeadingFileName(arguments.file), MaterialText(options.material),
                               options.seed};
  return RunHeadlessPrintJob(arguments.pdf, {}, [&](PrintDevice& job) {
    PrintQuizSets(job, list, draw.sets, heading);
  });
}
