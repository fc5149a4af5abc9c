#include "questions/QuestionFileReader.h"

#include <cerrno>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

#include <unistd.h>

#include "questions/QuestionLineReader.h"
#include "questions/WholeLineParser.h"

namespace {

constexpr std::size_t kReadSize = 64 * 1024;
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

}  // namespace

int ReadQuestionFile(int file, QuestionSink& sink) {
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
    // Not zeroed: only the bytes a read puts in are looked at.
    const std::unique_ptr<char[]> buffer(new char[kReadSize]);
    bool endOfText = false;
    while (!endOfText) {
      const ssize_t got = read(file, buffer.get(), kReadSize);
      if (got < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (got == 0) break;
      std::string_view chunk(buffer.get(), static_cast<std::size_t>(got));
      if (const std::size_t end = chunk.find(kEndOfText); end != std::string_view::npos) {
        chunk = chunk.substr(0, end);
        endOfText = true;
      }
      while (!chunk.empty()) {
        const std::size_t lineEnd = chunk.find(kLineFeed);
        // A line whole in this block is read in one pass; the reader takes the others.
        if (lineEnd != std::string_view::npos && !lineOpen &&
            ParseWholeLine(chunk.substr(0, lineEnd), sink.Slot())) {
          sink.Take(++line);
          chunk.remove_prefix(lineEnd + 1);
          continue;
        }
        if (!lineOpen) reader.emplace(sink.Slot());
        if (FeedTextMode(*reader, chunk.substr(0, lineEnd))) lineOpen = true;
        if (lineEnd == std::string_view::npos) break;
        endLine();
        chunk.remove_prefix(lineEnd + 1);
      }
    }
    if (lineOpen) endLine();
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  return 0;
}

int ReadQuestionFile(int file, const QuestionVisitor& visit) {
  class VisitingSink final : public QuestionSink {
   public:
    explicit VisitingSink(const QuestionVisitor& visit) : visit(visit) {}
    QuestionFields& Slot() override { return fields; }
    void Take(std::size_t line) override { visit(fields, line); }

   private:
    const QuestionVisitor& visit;
    QuestionFields fields;
  } sink(visit);
  return ReadQuestionFile(file, sink);
}
