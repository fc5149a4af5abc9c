// A whole question file: loaded, written with some questions marked deleted, and loaded
// again, it gives the same questions less the deleted ones, and the written bytes are the
// editor's lines of those questions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "fuzz/QuestionLineOracle.h"
#include "questions/QuestionFileReader.h"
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

// One input in kFileRunEvery goes through files on disk, as the editor opens and saves; the
// others are read from and written to memory by the same reader and composer.
constexpr std::size_t kFileRunEvery = 16;

// Which questions are deleted follows from the input, so a crash can be replayed. Gives the
// editor's lines of the questions kept.
std::string MarkSomeDeleted(std::string_view bytes) {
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
  return kept;
}

// Reads bytes into the store through a file in memory, as the loader reads a file.
void LoadFromMemory(std::string_view bytes, std::string& lines) {
  static const int fd = memfd_create("questions", MFD_CLOEXEC);
  Require(fd >= 0 && ftruncate(fd, 0) == 0 &&
              pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
              lseek(fd, 0, SEEK_SET) == 0,
          "a file in memory takes the input");
  TheQuestionList().ClearQuestions();
  Require(ReadQuestionFile(fd, [](const QuestionFields& question, std::size_t) {
            TheQuestionList().AppendQuestion(std::make_unique<TQVREDataObj>(question));
          }) == 0,
          "a file in memory reads");
  lines.clear();
  for (const TQVREDataObj& record : TheQuestionList()) AppendFileLine(record, lines);
}

void CheckInMemory(std::string_view bytes) {
  static std::string loaded;
  LoadFromMemory(bytes, loaded);
  Require(loaded == RewrittenFile(bytes), "every line of the text is one question");
  const std::string kept = MarkSomeDeleted(bytes);
  std::string written;
  Require(ComposeQuestionFile(TheQuestionList(),
                              [&written](std::string_view block, bool) {
                                written.append(block);
                                return true;
                              }),
          "the file is composed");
  Require(written == kept, "the file holds the kept questions' lines");
  LoadFromMemory(written, loaded);
  Require(loaded == kept, "the written file loads the kept questions");
}

void CheckOnDisk(std::string_view bytes) {
  const TempDir& folder = ScratchFolder();
  MessageBoxRecorder& boxes = Boxes();
  boxes.Clear();
  folder.Write("input.qus", bytes);
  std::string loaded;
  Load(folder.File("input.qus"), loaded);
  Require(loaded == RewrittenFile(bytes), "every line of the text is one question");
  const std::string kept = MarkSomeDeleted(bytes);
  Require(WriteQuestionFile(folder.File("output.qus"), nullptr) == 1, "the file is written");
  Require(folder.Read("output.qus") == kept, "the file holds the kept questions' lines");
  Load(folder.File("output.qus"), loaded);
  Require(loaded == kept, "the written file loads the kept questions");
  Require(boxes.Boxes().empty(), "loading and writing good files shows nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static std::size_t runs = 0;
  if (++runs % kFileRunEvery == 0) {
    CheckOnDisk(bytes);
  } else {
    CheckInMemory(bytes);
  }
  // Every record made in a run goes with it, so that a run frees what it allocates and
  // libFuzzer sees no leak to look into.
  TheQuestionList().ClearQuestions();
  return 0;
}
