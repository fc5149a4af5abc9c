#include "questions/QuestionFileWriter.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "questions/QuestionLineWriter.h"
#include "questions/QuestionStore.h"
#include "questions/StoreMessages.h"
#include "windowing/BusyCursor.h"

namespace {

constexpr std::size_t kWriteSize = 256 * 1024;

// Opens path for writing, emptied, locked against every other locker (another editor among
// them); -1 when not. Not waiting on the open keeps a named pipe from hanging the program.
int OpenExclusive(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (file < 0) return -1;
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
  // A lock held elsewhere means the file is in use. A file system without locks does not
  // stop the save.
  if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(file);
    return -1;
  }
  // Emptied only once the lock is held, so a file in use elsewhere stays whole.
  struct stat status {};
  if (fstat(file, &status) != 0 || (S_ISREG(status.st_mode) && ftruncate(file, 0) != 0)) {
    close(file);
    return -1;
  }
  return file;
}

// Writes all of bytes; false with errno set when a write fails.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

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

int WriteQuestionFile(const std::string& path, TWindow* owner) {
  const QuestionList& list = TheQuestionList();
  const std::size_t count = list.QuestionCount();
  const int file = OpenExclusive(path);
  if (file < 0) {
    ShowStoreMessage(owner, kOutputFileErrorText);
    return 0;
  }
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
    if (!WriteAll(file, out)) {
      const int error = errno;
      // The busy cursor is left on as it stands; the next mouse move takes it away.
      ShowStoreError(owner, kRewriteErrorText, error);
      close(file);
      return 0;
    }
    out.clear();
  }
  // The last bytes go out as the file is closed; a failure of either fails the close.
  int error = WriteAll(file, out) ? 0 : errno;
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) {
    ShowStoreError(owner, kRewriteErrorText, error);
    RestoreCursor();
    return 0;
  }
  RestoreCursor();
  return 1;
}
