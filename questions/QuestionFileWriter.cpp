#include "questions/QuestionFileWriter.h"

#include <string>
#include <string_view>

#include "files/ErrorText.h"
#include "files/ReplacementFile.h"
#include "files/WaitCursor.h"
#include "questions/QuestionFileComposer.h"
#include "questions/QuestionStore.h"
#include "questions/StoreMessages.h"

bool WriteQuestions(ReplacementFile& file, TWindow* owner) {
  BeginBusyCursor();
  bool atTheEnd = false;
  // The last bytes go out as the file is finished; a failure of either fails the close.
  const bool written =
      ComposeQuestionFile(TheQuestionList(), [&](std::string_view block, bool last) {
        atTheEnd = last;
        return file.Write(block) && (!last || file.Finish());
      });
  if (!written) {
    const std::string text = std::string(kRewriteErrorText) + ErrorText(file.Error());
    ShowStoreMessage(owner, NamingObstacle(text, file));
  }
  // After a failure while the lines go out, the busy cursor is left on as it stands; the
  // next mouse move takes it away.
  if (written || atTheEnd) EndBusyCursor();
  return written;
}

int WriteQuestionFile(const std::string& path, TWindow* owner) {
  ReplacementFile file(path);
  if (!file.IsOpen()) {
    ShowStoreMessage(owner, NamingObstacle(std::string(kOutputFileErrorText), file));
    return kSaveFailed;
  }
  if (!WriteQuestions(file, owner)) return kSaveFailed;
  const bool replaced = file.Replace();
  if (file.Placed()) OpenedVersion() = file.Version();
  if (!replaced) {
    ShowStoreError(owner, file.Placed() ? kNotDurableText : kRewriteErrorText, file.Error());
    return file.Placed() ? kSavedNotDurable : kSaveFailed;
  }
  return kSaved;
}
