#include "questionlist/TGoToDialog.h"

#include <charconv>
#include <string>

#include "questionlist/FindDialogIds.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kGoToTemplateName = "GOTOQUESTION";
constexpr const char* kGoToTitle = "Go To Question";
constexpr const char* kEmptyList = "The list holds no questions.";

std::string RangeText(std::size_t questionCount) {
  return questionCount == 0 ? std::string(kEmptyList)
                            : "From 0 to " + std::to_string(questionCount - 1);
}

}  // namespace

TGoToDialog::TGoToDialog(TWindow* parent, std::size_t questionCount)
    : TDialog(parent, kGoToTemplateName), questionCount(questionCount) {
  SetDlgItemText(kGoToRangeText, RangeText(questionCount));
}

void TGoToDialog::Ok(TMessage& message) {
  const std::string text = GetDlgItemText(kGoToEdit);
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  std::size_t typed = 0;
  bool isNumber = false;
  if (first != std::string::npos) {
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, typed);
    isNumber = error == std::errc() && stop == end;
  }
  if (isNumber && typed < questionCount) {
    number = typed;
    TDialog::Ok(message);
    return;
  }
  const std::string complaint = questionCount == 0
                                    ? std::string(kEmptyList)
                                    : "Type a question number from 0 to " + std::to_string(questionCount - 1) + ".";
  ShowMessageBox(this, complaint, kGoToTitle, MB_OK | MB_ICONEXCLAMATION);
  SetFocus(kGoToEdit);
}
