#pragma once

class TWindow;

// Constructing a loader loads the file named by CurrentFilePath() into TheQuestionList(),
// one question per line. A file that cannot be opened (or is no regular file) changes
// nothing and is reported; a read or close error is shown too, and the questions read so
// far stay, with PartialLoad() telling whether the reading stopped short. Messages are owned
// by owner.
class TQuestionFileLoader {
 public:
  explicit TQuestionFileLoader(TWindow* owner);
  TQuestionFileLoader(const TQuestionFileLoader&) = delete;
  TQuestionFileLoader& operator=(const TQuestionFileLoader&) = delete;

  // Whether the file could be opened, so that the store now holds its questions.
  bool Opened() const { return opened; }

 private:
  bool opened = false;
};
