#include "questions/QuestionFileWriter.h"

#include <string_view>

#include "files/ReplacementFile.h"
#include "questions/QuestionLineWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreMessages.h"
#include "windowing/BusyCursor.h"

namespace {

constexpr std::size_t kWriteSize = 256 * 1024;

// Appends line to out in text mode: every line feed becomes carriage return, line feed.
void AppendTextMode(std::string_view line, std::string& out) {
  for (std::size_t lf = line.find('\n'); lf != std::string_view::npos; lf = line.find('\n')) {
    out.append(line.substr(0, lf));
    out.append("\r\n");
    line.remove_prefix(lf + 1);
  }
  out.append(line);
}

}  // namespace

bool WriteQuestions(ReplacementFile& file, TWindow* owner) {
  const QuestionList& list = TheQuestionList();
  const std::size_t count = list.QuestionCount();
  ShowBusyCursor();
  std::string out;
  out.reserve(kWriteSize + 1024);
  std::string line;
  for (std::size_t n = 0; n < count; ++n) {
    const TQVREDataObj& record = list.QuestionAt(n);
    if (record.deleted == kDeletedMark) continue;
    ComposeQuestionLine(record, line);
    AppendTextMode(line, out);
    if (out.size() < kWriteSize) continue;
    if (!file.Write(out)) {
      // The busy cursor is left on as it stands; the next mouse move takes it away.
      ShowStoreError(owner, kRewriteErrorText, file.Error());
      return false;
    }
    out.clear();
  }
  // The last bytes go out as the file is finished; a failure of either fails the close.
  const bool finished = file.Write(out) && file.Finish();
  if (!finished) ShowStoreError(owner, kRewriteErrorText, file.Error());
  RestoreCursor();
  return finished;
}

int WriteQuestionFile(const std::string& path, TWindow* owner) {
  ReplacementFile file(path);
  if (!file.IsOpen()) {
    ShowStoreMessage(owner, kOutputFileErrorText);
    return 0;
  }
  if (!WriteQuestions(file, owner)) return 0;
  if (!file.Replace()) {
    ShowStoreError(owner, kRewriteErrorText, file.Error());
    return 0;
  }
  return 1;
}
