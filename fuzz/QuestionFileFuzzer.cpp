// A whole question file: loaded, written with some questions marked deleted, and loaded
// again, it gives the same questions less the deleted ones, and the written bytes are the
// editor's lines of those questions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// What a run builds, kept from run to run so that its memory serves again.
struct RunTexts {
  std::string expected;                  // the oracle's file for the input
  std::string loaded;                    // the editor's lines of the questions loaded
  std::vector<std::size_t> starts;       // where each of those lines begins
  std::vector<std::size_t> keptNumbers;  // the questions not marked deleted
  std::string kept;                      // their lines
  std::string written;                   // the file written of the store
};

RunTexts& Texts() {
  static RunTexts texts;
  return texts;
}

// Puts the editor's line of a question loaded in texts.
void AddLoadedLine(const QuestionFields& question, RunTexts& texts) {
  texts.starts.push_back(texts.loaded.size());
  AppendFileLine(question, texts.loaded);
}

// Loads path into the store, and the editor's lines of the questions loaded into texts.
void Load(const std::string& path, RunTexts& texts) {
  CurrentFilePath() = path;
  const TQuestionFileLoader loader(nullptr);
  Require(loader.Opened(), "a file in the scratch folder opens");
  texts.loaded.clear();
  texts.starts.clear();
  for (const TQVREDataObj& record : TheQuestionList()) {
    Require(record.deleted == kNotDeletedMark, "a question loaded is not deleted");
    AddLoadedLine(record, texts);
  }
}

// One input in kFileRunEvery goes through files on disk, as the editor opens and saves; the
// others are read from and written to memory by the same reader and composer.
constexpr std::size_t kFileRunEvery = 256;

// Which questions are deleted follows from the input, so a crash can be replayed. Marks them
// in the store, and puts the numbers and the lines of the questions kept in texts.
void MarkSomeDeleted(std::string_view bytes, RunTexts& texts) {
  std::minstd_rand chooser(static_cast<std::minstd_rand::result_type>(
      std::hash<std::string_view>{}(bytes)));
  QuestionList& questions = TheQuestionList();
  texts.kept.clear();
  texts.keptNumbers.clear();
  for (std::size_t n = 0; n < questions.QuestionCount(); ++n) {
    if (chooser() % 4 == 0) {
      questions.MarkQuestionDeleted(n);
      continue;
    }
    const std::size_t end = n + 1 < texts.starts.size() ? texts.starts[n + 1] : texts.loaded.size();
    texts.kept.append(texts.loaded, texts.starts[n], end - texts.starts[n]);
    texts.keptNumbers.push_back(n);
  }
}

// A file in memory holding bytes, ready to be read from its start. The same file serves
// every run: written over, and cut only when it was longer, it keeps its pages.
int FileInMemory(std::string_view bytes) {
  static const int fd = memfd_create("questions", MFD_CLOEXEC);
  static std::size_t size = 0;
  Require(fd >= 0 &&
              pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
              (bytes.size() >= size || ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) &&
              lseek(fd, 0, SEEK_SET) == 0,
          "a file in memory takes the input");
  size = bytes.size();
  return fd;
}

// Reads bytes into the store through a file in memory, as the loader reads a file, and the
// editor's lines of the questions read into texts. The fuzz build reads inputs of half the
// longest or more ahead on a thread and shorter ones on this thread, so both are fuzzed.
void LoadFromMemory(std::string_view bytes, RunTexts& texts) {
  QuestionList& questions = TheQuestionList();
  questions.ClearQuestions();
  texts.loaded.clear();
  texts.starts.clear();
  class StoreSink final : public QuestionSink {
   public:
    StoreSink(QuestionList& questions, RunTexts& texts) : questions(questions), texts(texts) {}
    QuestionFields& Slot() override { return questions.ReserveQuestion().Fields(); }
    void Take(std::size_t) override { AddLoadedLine(questions.AddReservedQuestion(), texts); }

   private:
    QuestionList& questions;
    RunTexts& texts;
  } sink(questions, texts);
  Require(ReadQuestionFile(FileInMemory(bytes), sink) == 0, "a file in memory reads");
}

bool SameTexts(const QuestionFields& read, const QuestionFields& kept) {
  return FieldText(read.book) == FieldText(kept.book) &&
         FieldText(read.level) == FieldText(kept.level) &&
         FieldText(read.answer) == FieldText(kept.answer) &&
         FieldText(read.reference) == FieldText(kept.reference) &&
         FieldText(read.question) == FieldText(kept.question) &&
         std::equal(std::begin(read.answers), std::end(read.answers), std::begin(kept.answers),
                    [](const auto& a, const auto& b) { return FieldText(a) == FieldText(b); });
}

// The written file, read through a file in memory, gives the kept questions of the store in
// order, text for text.
void CheckReadBack(const RunTexts& texts) {
  const QuestionList& questions = TheQuestionList();
  std::size_t read = 0;
  Require(ReadQuestionFile(FileInMemory(texts.written),
                           [&](const QuestionFields& question, std::size_t) {
                             Require(read < texts.keptNumbers.size() &&
                                         SameTexts(question, questions.QuestionAt(texts.keptNumbers[read])),
                                     "the written file loads the kept questions");
                             ++read;
                           }) == 0,
          "a file in memory reads");
  Require(read == texts.keptNumbers.size(), "the written file loads every kept question");
}

void CheckInMemory(std::string_view bytes) {
  RunTexts& texts = Texts();
  LoadFromMemory(bytes, texts);
  RewriteFile(bytes, texts.expected);
  Require(texts.loaded == texts.expected, "every line of the text is one question");
  MarkSomeDeleted(bytes, texts);
  texts.written.clear();
  Require(ComposeQuestionFile(TheQuestionList(),
                              [&texts](std::string_view block, bool) {
                                texts.written.append(block);
                                return true;
                              }),
          "the file is composed");
  Require(texts.written == texts.kept, "the file holds the kept questions' lines");
  CheckReadBack(texts);
}

void CheckOnDisk(std::string_view bytes) {
  const TempDir& folder = ScratchFolder();
  MessageBoxRecorder& boxes = Boxes();
  boxes.Clear();
  RunTexts& texts = Texts();
  folder.Write("input.qus", bytes);
  Load(folder.File("input.qus"), texts);
  RewriteFile(bytes, texts.expected);
  Require(texts.loaded == texts.expected, "every line of the text is one question");
  MarkSomeDeleted(bytes, texts);
  Require(WriteQuestionFile(folder.File("output.qus"), nullptr) == 1, "the file is written");
  Require(folder.Read("output.qus") == texts.kept, "the file holds the kept questions' lines");
  Load(folder.File("output.qus"), texts);
  Require(texts.loaded == texts.kept, "the written file loads the kept questions");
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
