#pragma once

#include "questions/QuestionFields.h"

class TWindow;

// Constructing a loader loads the file named by CurrentFilePath() into TheQuestionList(),
// one question per line. A file that cannot be opened changes nothing and shows nothing;
// a read or close error is shown, owned by owner, and the questions read so far stay.
class TQuestionFileLoader {
 public:
  explicit TQuestionFileLoader(TWindow* owner);
  TQuestionFileLoader(const TQuestionFileLoader&) = delete;
  TQuestionFileLoader& operator=(const TQuestionFileLoader&) = delete;

 private:
  // Reads every line of the open file; gives the error number that stopped it, or 0.
  int ReadQuestions(int file);

  QuestionFields fields;  // the line being read
};
