#include "questions/TQuestionFileLoader.h"

#include <cerrno>
#include <string>

#include <unistd.h>

#include "questions/QuestionListReader.h"
#include "questions/QuestionStore.h"
#include "questions/RegularFile.h"
#include "questions/StoreMessages.h"
#include "windowing/ErrorText.h"

TQuestionFileLoader::TQuestionFileLoader(TWindow* owner) {
  const int file = OpenRegularFile(CurrentFilePath());
  if (file < 0) {
    ShowStoreMessage(owner, std::string(kInputOpenErrorText) + ErrorText(errno) +
                                "\nFile name = " + CurrentFilePath());
    return;
  }
  opened = true;
  QuestionList& list = TheQuestionList();
  list.ClearQuestions();
  int error = ReadQuestionFileInto(file, list);
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) ShowStoreError(owner, kInputCloseErrorText, error);
}
