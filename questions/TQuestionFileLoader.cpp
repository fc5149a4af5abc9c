#include "questions/TQuestionFileLoader.h"

#include <cerrno>
#include <string>

#include <unistd.h>

#include "files/ErrorText.h"
#include "questions/QuestionFileReader.h"
#include "questions/QuestionStore.h"
#include "questions/ReadError.h"
#include "questions/RegularFile.h"
#include "questions/StoreMessages.h"

TQuestionFileLoader::TQuestionFileLoader(TWindow* owner) {
  const int file = OpenRegularFile(CurrentFilePath());
  if (file < 0) {
    ShowStoreMessage(owner, std::string(kInputOpenErrorText) + ErrorText(errno) +
                                "\nFile name = " + CurrentFilePath());
    return;
  }
  opened = true;
  OpenedVersion() = VersionOfOpenFile(file);
  QuestionList& list = TheQuestionList();
  list.ClearQuestions();
  // Each line is read straight into the record that keeps it.
  class ListSink final : public QuestionSink {
   public:
    explicit ListSink(QuestionList& list) : list(list) {}
    QuestionFields& Slot() override { return list.ReserveQuestion().Fields(); }
    void Take(std::size_t) override { list.AddReservedQuestion(); }

   private:
    QuestionList& list;
  } sink(list);
  int error = ReadQuestionFile(file, sink);
  PartialLoad() = error != 0;
  if (close(file) != 0 && error == 0) error = errno;
  if (error != 0) {
    ShowStoreMessage(owner, std::string(kInputCloseErrorText) +
                                std::string(ReadErrorDescription(error)) + "\n");
  }
}
