#include "questions/QuestionFileReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include "questions/FileBlocks.h"
#include "questions/QuestionLineReader.h"
#include "questions/TextBlockMarks.h"
#include "questions/WholeLineParser.h"

namespace {

constexpr char kEndOfText = '\x1a';
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Feeds text to the reader without its carriage returns; true when any character was fed.
bool FeedTextMode(QuestionLineReader& reader, std::string_view text) {
  bool fed = false;
  while (!text.empty()) {
    const std::size_t cr = text.find(kCarriageReturn);
    const std::string_view piece = text.substr(0, cr);
    if (!piece.empty()) {
      reader.Feed(piece);
      fed = true;
    }
    if (cr == std::string_view::npos) break;
    text.remove_prefix(cr + 1);
  }
  return fed;
}

static_assert(FileBlocks::kBlockLength == TextBlockMarks::kMaxLength);

// A block of the file and its marks, each in an allocation of its own (side by side in one,
// they made reading half again as slow).
struct ReadingSpace {
  // Zeroed once: a byte behind the text may be one no read has put in.
  std::unique_ptr<char[]> block{new char[FileBlocks::kBlockLength + FileBlocks::kSpare]()};
  std::unique_ptr<TextBlockMarks> marks{new TextBlockMarks};
};

// The space of the thread's last file, lent to its next one: making it anew costs more than
// reading a small file. A file read while another is being read gets one of its own.
class LentReadingSpace {
 public:
  LentReadingSpace()
      : space(kept ? std::move(kept) : std::unique_ptr<ReadingSpace>(new ReadingSpace)) {}
  ~LentReadingSpace() { kept = std::move(space); }
  LentReadingSpace(const LentReadingSpace&) = delete;
  LentReadingSpace& operator=(const LentReadingSpace&) = delete;

  ReadingSpace* operator->() const { return space.get(); }

 private:
  static thread_local std::unique_ptr<ReadingSpace> kept;
  std::unique_ptr<ReadingSpace> space;
};

thread_local std::unique_ptr<ReadingSpace> LentReadingSpace::kept;

// Hands each question on a few lines behind the reading. A question just read still sits in
// the processor's store queue, piece by piece, and reading it back whole at once would wait
// for those stores; a few lines on they are done.
class LaggingVisit final : public QuestionSink {
 public:
  explicit LaggingVisit(const QuestionVisitor& visit) : visit(visit) {}

  QuestionFields& Slot() override { return slots[taken % kLag].fields; }

  void Take(std::size_t line) override {
    slots[taken % kLag].line = line;
    ++taken;
    // The slot the next line is read into holds the oldest question not yet handed on.
    if (taken >= kLag) Hand(slots[taken % kLag]);
  }

  // Hands on the questions still held.
  void Finish() {
    for (std::size_t n = taken < kLag ? 0 : taken - kLag + 1; n < taken; ++n) {
      Hand(slots[n % kLag]);
    }
  }

 private:
  struct Held {
    QuestionFields fields;
    std::size_t line = 0;
  };
  static constexpr std::size_t kLag = 4;

  void Hand(const Held& held) { visit(held.fields, held.line); }

  const QuestionVisitor& visit;
  std::array<Held, kLag> slots;
  std::size_t taken = 0;
};

// The reading of ReadQuestionFile, with the blocks read ahead or not.
int ReadBlocks(int file, QuestionSink& sink, bool readAhead) {
  // Made on the slot of each line that the one-pass read leaves to it.
  std::optional<QuestionLineReader> reader;
  std::size_t line = 0;
  bool lineOpen = false;  // part of a line has been read, its line feed not yet
  const auto endLine = [&] {
    reader->Finish();
    sink.Take(++line);
    lineOpen = false;
  };
  try {
    const LentReadingSpace space;
    FileBlocks blocks(file, space->block.get(), readAhead);
    TextBlockMarks* const marks = space->marks.get();
    bool endOfText = false;
    while (!endOfText) {
      const FileBlocks::Block got = blocks.Next();
      if (got.error != 0) return got.error;
      if (got.size == 0) break;
      const char* const text = got.text;
      const std::size_t size = got.size;
      const std::string_view block(text, size);
      // Quotes are paired from the first line that starts in the block.
      marks->Mark(block, lineOpen ? std::min(block.find(kLineFeed), size - 1) + 1 : 0);
      const std::uint32_t* closing = marks->ClosingQuotes();
      std::size_t at = 0;
      while (at < size && !endOfText) {
        std::size_t mark = 0;
        if (!lineOpen) {
          if (const std::size_t next = ParseWellFormedLine(*marks, closing, at, sink.Slot())) {
            sink.Take(++line);
            at = next;
            continue;
          }
          // Any other line whole in this block, ended by a line feed or CR LF, is read from
          // its bytes.
          mark = marks->NextLineMark(at);
          const bool crLf = mark + 1 < size && text[mark] == kCarriageReturn &&
                            text[mark + 1] == kLineFeed;
          if (crLf || (mark < size && text[mark] == kLineFeed)) {
            QuestionFields& slot = sink.Slot();
            slot = QuestionFields();
            ParseQuestionLine(block.substr(at, mark - at), slot);
            sink.Take(++line);
            at = mark + (crLf ? 2 : 1);
            continue;
          }
          // The reader leaves bytes behind each field's end as they were: they start zero.
          QuestionFields& slot = sink.Slot();
          slot = QuestionFields();
          reader.emplace(slot);
        } else {
          mark = marks->NextLineMark(at);
        }
        // The reader takes the rest of the line, up to its line feed, a Ctrl-Z or the end of
        // the block.
        std::size_t stop = mark;
        while (stop < size && text[stop] == kCarriageReturn) stop = marks->NextLineMark(stop + 1);
        if (FeedTextMode(*reader, block.substr(at, stop - at))) lineOpen = true;
        if (stop == size) break;
        if (text[stop] == kEndOfText) {
          endOfText = true;
        } else {
          endLine();
          at = stop + 1;
        }
      }
    }
    if (lineOpen) endLine();
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  return 0;
}

}  // namespace

int ReadQuestionFile(int file, QuestionSink& sink) {
  return ReadBlocks(file, sink, FileBlocks::ReadsAhead(file));
}

int ReadQuestionFile(int file, const QuestionVisitor& visit) {
  // Visits read no faster with the blocks read ahead: a thread would only spend time.
  LaggingVisit sink(visit);
  const int error = ReadBlocks(file, sink, false);
  sink.Finish();
  return error;
}
