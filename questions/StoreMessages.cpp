/*
 * Shows store messages in one box style under a shared title, with the error number's text
 * appended for errors.
 */
#include "questions/StoreMessages.h"

#include <string>

#include "windowing/ErrorText.h"
#include "windowing/MessageBox.h"

void ShowStoreMessage(TWindow* owner, std::string_view text) {
  ShowMessageBox(owner, text, kStoreMessageTitle, MB_OK | MB_ICONQUESTION);
}

void ShowStoreError(TWindow* owner, std::string_view text, int errorNumber) {
  ShowStoreMessage(owner, std::string(text) + ErrorText(errorNumber));
}
