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
// Posted to itself, to fill the list once the dialog shows.
constexpr unsigned WM_FILLFOUNDLIST = WM_USER + 1;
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
  Respond(ResponseKind::Message, WM_FILLFOUNDLIST, [this](TMessage&) { FillFoundList(); });
  SetDlgItemText(kFoundText, FoundText(this->found.size()));
  SetTabStops(kFoundList, {kNumberTabStop, kReferenceTabStop});
  // A list shown with its entries in it is laid out entry by entry; filled once the dialog
  // shows, it takes them at once (1 ms against 40 ms for a million).
  PostMessage(WM_FILLFOUNDLIST);
}

void TFindAllDialog::FillFoundList() {
  SetEntrySource(kFoundList, [this](int i) {
    const QuestionList& questions = TheQuestionList();
    const std::size_t position = found[static_cast<std::size_t>(i)];
    return position < questions.QuestionCount() ? FoundEntryText(position, questions.QuestionAt(position))
                                                : std::string();
  });
  // The caret goes on the first entry while it is the only one: a selection among them all
  // would have the list lay out every entry at once.
  SetCount(kFoundList, 1);
  SetCurSel(kFoundList, 0);
  SetCount(kFoundList, static_cast<int>(std::min<std::size_t>(found.size(), std::numeric_limits<int>::max())));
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
