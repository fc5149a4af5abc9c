#include "questions/TQuestionFileLoader.h"

#include <cerrno>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "questions/QuestionLineReader.h"
#include "questions/QuestionStore.h"
#include "questions/RegularFile.h"
#include "questions/StoreMessages.h"
#include "questions/WholeLineParser.h"
#include "windowing/ErrorText.h"

namespace {

constexpr std::size_t kReadSize = 64 * 1024;
// Text mode: a Ctrl-Z ends the file, carriage returns are dropped.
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

TQuestionFileLoader::TQuestionFileLoader(TWindow* owner) {
  const int file = OpenRegularFile(CurrentFilePath());
  if (file < 0) {
    ShowStoreMessage(owner, std::string(kInputOpenErrorText) + ErrorText(errno) +
                                "\nFile name = " + CurrentFilePath());
    return;
  }
  opened = true;
  TheQuestionList().ClearQuestions();
  int error = ReadQuestions(file);
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) ShowStoreError(owner, kInputCloseErrorText, error);
}

int TQuestionFileLoader::ReadQuestions(int file) {
  QuestionList& list = TheQuestionList();
  QuestionLineReader reader(fields);
  try {
    std::vector<char> buffer(kReadSize);
    bool lineOpen = false;  // part of a line has been read, its line feed not yet
    const auto appendLine = [&] {
      reader.Finish();
      list.AppendQuestion(fields);
      reader.Start();
      lineOpen = false;
    };
    bool endOfText = false;
    while (!endOfText) {
      const ssize_t got = read(file, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (got == 0) break;
      std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
      if (const std::size_t end = chunk.find(kEndOfText); end != std::string_view::npos) {
        chunk = chunk.substr(0, end);
        endOfText = true;
      }
      while (!chunk.empty()) {
        const std::size_t lineEnd = chunk.find(kLineFeed);
        // A line whole in this block is read in one pass; the reader takes the others.
        if (lineEnd != std::string_view::npos && !lineOpen &&
            ParseWholeLine(chunk.substr(0, lineEnd), fields)) {
          list.AppendQuestion(fields);
          chunk.remove_prefix(lineEnd + 1);
          continue;
        }
        if (!lineOpen) reader.Start();  // the fields may hold a line read in one pass
        if (FeedTextMode(reader, chunk.substr(0, lineEnd))) lineOpen = true;
        if (lineEnd == std::string_view::npos) break;
        appendLine();
        chunk.remove_prefix(lineEnd + 1);
      }
    }
    if (lineOpen) appendLine();
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  return 0;
}
