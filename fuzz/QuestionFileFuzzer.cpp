// A whole question file: loaded, written with some questions marked deleted, and loaded
// again, it gives the same questions less the deleted ones, and the written bytes are the
// editor's lines of those questions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "fuzz/QuestionLineOracle.h"
#include "questions/QuestionFileWriter.h"
#include "questions/QuestionStore.h"
#include "questions/TQuestionFileLoader.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

// Loads path into the store; the editor's lines of the questions loaded.
std::string Load(const std::string& path) {
  CurrentFilePath() = path;
  const TQuestionFileLoader loader(nullptr);
  Require(loader.Opened(), "a file in the scratch folder opens");
  std::string lines;
  for (const TQVREDataObj& record : TheQuestionList()) {
    Require(record.deleted == kNotDeletedMark, "a question loaded is not deleted");
    AppendFileLine(record, lines);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TempDir& folder = ScratchFolder();
  MessageBoxRecorder& boxes = Boxes();
  boxes.Clear();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  folder.Write("input.qus", bytes);
  Require(Load(folder.File("input.qus")) == RewrittenFile(bytes),
          "every line of the text is one question");

  // Which questions are deleted follows from the input, so a crash can be replayed.
  std::minstd_rand chooser(static_cast<std::minstd_rand::result_type>(
      std::hash<std::string_view>{}(bytes)));
  QuestionList& questions = TheQuestionList();
  std::string kept;
  for (std::size_t n = 0; n < questions.QuestionCount(); ++n) {
    if (chooser() % 4 == 0) {
      questions.MarkQuestionDeleted(n);
    } else {
      AppendFileLine(questions.QuestionAt(n), kept);
    }
  }

  Require(WriteQuestionFile(folder.File("output.qus"), nullptr) == 1, "the file is written");
  Require(folder.Read("output.qus") == kept, "the file holds the kept questions' lines");
  Require(Load(folder.File("output.qus")) == kept, "the written file loads the kept questions");
  Require(boxes.Boxes().empty(), "loading and writing good files shows nothing");
  return 0;
}
