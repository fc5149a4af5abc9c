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

// Loads path into the store and puts the editor's lines of the questions loaded in lines.
void Load(const std::string& path, std::string& lines) {
  CurrentFilePath() = path;
  const TQuestionFileLoader loader(nullptr);
  Require(loader.Opened(), "a file in the scratch folder opens");
  lines.clear();
  for (const TQVREDataObj& record : TheQuestionList()) {
    Require(record.deleted == kNotDeletedMark, "a question loaded is not deleted");
    AppendFileLine(record, lines);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TempDir& folder = ScratchFolder();
  MessageBoxRecorder& boxes = Boxes();
  boxes.Clear();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  folder.Write("input.qus", bytes);
  // Kept from one input to the next, so that each run appends into memory it already has.
  static std::string loaded;
  static std::string kept;
  Load(folder.File("input.qus"), loaded);
  Require(loaded == RewrittenFile(bytes), "every line of the text is one question");

  // Which questions are deleted follows from the input, so a crash can be replayed.
  std::minstd_rand chooser(static_cast<std::minstd_rand::result_type>(
      std::hash<std::string_view>{}(bytes)));
  QuestionList& questions = TheQuestionList();
  kept.clear();
  for (std::size_t n = 0; n < questions.QuestionCount(); ++n) {
    if (chooser() % 4 == 0) {
      questions.MarkQuestionDeleted(n);
    } else {
      AppendFileLine(questions.QuestionAt(n), kept);
    }
  }

  Require(WriteQuestionFile(folder.File("output.qus"), nullptr) == 1, "the file is written");
  Require(folder.Read("output.qus") == kept, "the file holds the kept questions' lines");
  Load(folder.File("output.qus"), loaded);
  Require(loaded == kept, "the written file loads the kept questions");
  Require(boxes.Boxes().empty(), "loading and writing good files shows nothing");
  return 0;
}
