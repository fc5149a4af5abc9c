#include "questionlist/TFindAllDialog.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "questionlist/FindDialogIds.h"
#include "questionlist/QuestionEntry.h"
#include "questions/QuestionStore.h"

namespace {

constexpr const char* kFindAllTemplateName = "FINDALL";
// Tab stops in dialog units: after the number, and after the longest reference.
constexpr int kNumberTabStop = 24;
constexpr int kReferenceTabStop = 104;

std::string FoundText(std::size_t count) {
  return "Found " + std::to_string(count) + (count == 1 ? " question" : " questions");
}

}  // namespace

TFindAllDialog::TFindAllDialog(TWindow* parent, std::vector<std::size_t> found)
    : TDialog(parent, kFindAllTemplateName), found(std::move(found)) {
  Respond(ResponseKind::Control, kFoundList, &TFindAllDialog::HandleListNotify);
  SetDlgItemText(kFoundText, FoundText(this->found.size()));
  SetTabStops(kFoundList, {kNumberTabStop, kReferenceTabStop});
  SetEntrySource(kFoundList, [this](int i) {
    const QuestionList& questions = TheQuestionList();
    const std::size_t position = this->found[static_cast<std::size_t>(i)];
    return position < questions.QuestionCount() ? FoundEntryText(position, questions.QuestionAt(position))
                                                : std::string();
  });
  SetCount(kFoundList, static_cast<int>(std::min<std::size_t>(this->found.size(), std::numeric_limits<int>::max())));
  SetCurSel(kFoundList, 0);
}

void TFindAllDialog::Ok(TMessage& message) {
  const int caret = GetCurSel(kFoundList);
  if (caret < 0) return;
  chosen = found[static_cast<std::size_t>(caret)];
  TDialog::Ok(message);
}

void TFindAllDialog::HandleListNotify(TMessage& message) {
  if (NotifyCode(message) == LBN_DBLCLK) Ok(message);
}
