#include "questions/QuestionListReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <cstring>
#include <system_error>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "questions/QuestionFileReader.h"

namespace {

// Each part of a file read at once is at least this long: a thread costs more than it gains
// on less.
constexpr off_t kPartSize = 4 << 20;

class ListSink final : public QuestionSink {
 public:
  explicit ListSink(QuestionList& list) : list(list) {}
  QuestionFields& Slot() override { return list.ReserveQuestion().Fields(); }
  void Take(std::size_t) override { list.AddReservedQuestion(); }

 private:
  QuestionList& list;
};

// One part of the file, read into a list of its own but the first.
struct Part {
  off_t begin = 0;
  off_t end = kToFileEnd;
  QuestionList questions;
  QuestionFilePartRead read;
  std::thread reader;
};

void ReadPart(int file, Part& part, QuestionList& list) {
  ListSink sink(list);
  part.read = ReadQuestionFilePart(file, part.begin, part.end, sink);
}

// The offset just past the first line feed at or after from, or -1 when there is none.
off_t LineStartFrom(int file, off_t from) {
  char block[4096];
  for (;;) {
    const ssize_t got = pread(file, block, sizeof block, from);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return -1;
    if (const void* lineFeed = std::memchr(block, '\n', static_cast<std::size_t>(got))) {
      return from + (static_cast<const char*>(lineFeed) - block) + 1;
    }
    from += got;
  }
}

// Splits a file of size bytes into parts of about equal length, each starting a line; gives
// how many.
std::size_t SplitIntoParts(int file, off_t size, std::size_t mostParts,
                           std::array<Part, kMostFileParts>& parts) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const auto wanted = std::min(
      {mostParts, kMostFileParts, cores, static_cast<std::size_t>(size / kPartSize)});
  std::size_t count = 1;
  for (; count < wanted; ++count) {
    const off_t begin = LineStartFrom(file, size / static_cast<off_t>(wanted) * static_cast<off_t>(count));
    if (begin < 0 || begin <= parts[count - 1].begin) break;
    parts[count - 1].end = begin;
    parts[count].begin = begin;
  }
  return count;
}

}  // namespace

int ReadQuestionFileInto(int file, QuestionList& list, std::size_t mostParts) {
  struct stat status {};
  const off_t size = fstat(file, &status) == 0 ? status.st_size : 0;
  std::array<Part, kMostFileParts> parts;
  std::size_t count = SplitIntoParts(file, size, mostParts, parts);
  // Each part fills its share of the blocks the list kept from its last questions.
  const std::size_t share = list.SpareBlockCount() / count;
  for (std::size_t n = 1; n < count; ++n) {
    list.LendSpareBlocks(parts[n].questions, share);
    try {
      parts[n].reader = std::thread(ReadPart, file, std::ref(parts[n]), std::ref(parts[n].questions));
    } catch (const std::system_error&) {
      // Read on this thread after the first part.
    }
  }
  ReadPart(file, parts[0], list);
  for (std::size_t n = 1; n < count; ++n) {
    if (parts[n].reader.joinable()) {
      parts[n].reader.join();
    } else {
      ReadPart(file, parts[n], parts[n].questions);
    }
  }
  // A part follows only parts read whole and not ended by a Ctrl-Z.
  int error = parts[0].read.error;
  bool ended = error != 0 || parts[0].read.endOfText;
  for (std::size_t n = 1; n < count; ++n) {
    if (ended) parts[n].questions.ClearQuestions();
    try {
      list.TakeQuestionsOf(parts[n].questions);
    } catch (const std::bad_alloc&) {
      return ENOMEM;
    }
    if (!ended) error = parts[n].read.error;
    ended = ended || error != 0 || parts[n].read.endOfText;
  }
  return error;
}
