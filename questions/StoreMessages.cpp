#include "questions/StoreMessages.h"

#include <string>

#include "files/ErrorText.h"
#include "files/ReplacementFile.h"
#include "files/UserMessage.h"

void ShowStoreMessage(TWindow* owner, std::string_view text) {
  ShowUserMessage(owner, text, kStoreMessageTitle, MB_OK | MB_ICONQUESTION);
}

void ShowStoreError(TWindow* owner, std::string_view text, int errorNumber) {
  ShowStoreMessage(owner, std::string(text) + ErrorText(errorNumber));
}

std::string NamingObstacle(std::string text, const ReplacementFile& file) {
  if (file.Obstacle().empty()) return text;
  if (!text.ends_with('\n')) text += '\n';
  return text + "Remove " + file.Obstacle() + ", which is in the way of the save.";
}
