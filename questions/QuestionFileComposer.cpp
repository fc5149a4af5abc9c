#include "questions/QuestionFileComposer.h"

#include <algorithm>
#include <memory>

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
    used = static_cast<std::size_t>(WriteTextModeLine(fields, bytes.get() + used) - bytes.get());
  }

 private:
  // A block is written once the next line might not fit.
  static constexpr std::size_t kRoom = kTextModeLineRoom;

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
