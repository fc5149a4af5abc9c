#include "questionlist/TGoToDialog.h"

#include <optional>
#include <string>

#include "questionlist/FindDialogIds.h"
#include "reference/DecimalValue.h"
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
  const std::optional<std::size_t> typed = WholeNumber<std::size_t>(GetDlgItemText(kGoToEdit));
  if (typed && *typed < questionCount) {
    number = *typed;
    TDialog::Ok(message);
    return;
  }
  const std::string complaint = questionCount == 0
                                    ? std::string(kEmptyList)
                                    : "Type a question number from 0 to " + std::to_string(questionCount - 1) + ".";
  ShowMessageBox(this, complaint, kGoToTitle, MB_OK | MB_ICONEXCLAMATION);
  SetFocus(kGoToEdit);
}
