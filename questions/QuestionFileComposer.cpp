#include "questions/QuestionFileComposer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "questions/QuestionLineWriter.h"
#include "questions/QuestionList.h"

namespace {

constexpr std::size_t kWriteSize = 256 * 1024;

// The lines of the file in text mode, gathered into blocks: every line feed, at a line's end
// or inside a field, goes out as carriage return, line feed.
class TextModeBlock {
 public:
  // Room for lines lines, at most a block's worth.
  explicit TextModeBlock(std::size_t lines)
      : capacity(std::min(kWriteSize, lines * 2 * kLongestQuestionLine) + kRoom),
        bytes(new char[capacity]) {}

  bool Full() const { return used + kRoom > capacity; }
  std::string_view Bytes() const { return std::string_view(bytes.get(), used); }
  void Clear() { used = 0; }

  void Append(const QuestionFields& fields) {
    char* const start = bytes.get() + used;
    char* end = WriteQuestionLine(fields, start);
    const std::size_t length = static_cast<std::size_t>(end - start);
    if (std::memchr(start, '\n', length - 1) != nullptr) {
      // A field holds a line feed: each one of the line takes a carriage return.
      const std::string line(start, length);
      end = start;
      for (const char c : line) {
        if (c == '\n') *end++ = '\r';
        *end++ = c;
      }
    } else {
      end[-1] = '\r';
      *end++ = '\n';
    }
    used = static_cast<std::size_t>(end - bytes.get());
  }

 private:
  // A block is written once the next line might not fit: the line doubled (each line feed
  // inside a field takes a carriage return) or the room its writing touches.
  static constexpr std::size_t kRoom = 2 * kLongestQuestionLine + kQuestionWidth;

  const std::size_t capacity;
  std::unique_ptr<char[]> bytes;
  std::size_t used = 0;
};

}  // namespace

bool ComposeQuestionFile(const QuestionList& list, const FileBlockSink& put) {
  const std::size_t count = list.QuestionCount();
  TextModeBlock block(count);
  for (std::size_t n = 0; n < count; ++n) {
    const TQVREDataObj& record = list.QuestionAt(n);
    if (record.deleted == kDeletedMark) continue;
    block.Append(record);
    if (!block.Full()) continue;
    if (!put(block.Bytes(), false)) return false;
    block.Clear();
  }
  return put(block.Bytes(), true);
}
