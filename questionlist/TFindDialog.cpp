#include "questionlist/TFindDialog.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "editing/QuestionButtons.h"
#include "questionlist/FindDialogIds.h"

namespace {

constexpr const char* kFindTemplateName = "FINDQUESTION";
constexpr const char* kAnyLevelName = "Any";

struct FieldCheck {
  int id;
  unsigned field;
};
constexpr std::array<FieldCheck, 3> kFieldChecks = {{{kLookInQuestionCheck, kMatchQuestion},
                                                     {kLookInAnswersCheck, kMatchAnswers},
                                                     {kLookInReferenceCheck, kMatchReference}}};

}  // namespace

TFindDialog::TFindDialog(TWindow* parent, MatchCriteria& criteria, std::function<void()> findNext)
    : TDialog(parent, kFindTemplateName), criteria(criteria), findNext(std::move(findNext)) {
  Respond(ResponseKind::Control, kFindNextButton, &TFindDialog::HandleFindNext);
  Respond(ResponseKind::Control, kFindAllButton, &TFindDialog::HandleFindAll);
  ShowCriteria();
}

void TFindDialog::ShowCriteria() {
  SetDlgItemText(kFindWhatEdit, criteria.text);
  for (const FieldCheck& check : kFieldChecks) {
    SendDlgItemMessage(check.id, BM_SETCHECK, (criteria.fields & check.field) != 0 ? 1 : 0);
  }
  SendDlgItemMessage(kMatchCaseCheck, BM_SETCHECK, criteria.letterCase == MatchCase::Exact ? 1 : 0);
  SendDlgItemMessage(kWholeWordsCheck, BM_SETCHECK, criteria.words == MatchWords::Whole ? 1 : 0);
  AddString(kLevelCombo, kAnyLevelName);
  for (std::string_view name : kLevelNames) AddString(kLevelCombo, name);
  SetCurSel(kLevelCombo, criteria.level);
}

void TFindDialog::ReadCriteria() {
  criteria.text = GetDlgItemText(kFindWhatEdit);
  criteria.fields = 0;
  for (const FieldCheck& check : kFieldChecks) {
    if (SendDlgItemMessage(check.id, BM_GETCHECK) != 0) criteria.fields |= check.field;
  }
  criteria.letterCase = SendDlgItemMessage(kMatchCaseCheck, BM_GETCHECK) != 0 ? MatchCase::Exact : MatchCase::Ignore;
  criteria.words = SendDlgItemMessage(kWholeWordsCheck, BM_GETCHECK) != 0 ? MatchWords::Whole : MatchWords::Anywhere;
  criteria.level = std::max(GetCurSel(kLevelCombo), kAnyLevel);
}

void TFindDialog::HandleFindNext() {
  ReadCriteria();
  findNext();
}

void TFindDialog::HandleFindAll() {
  ReadCriteria();
  CloseDialog(kFindAllResult);
}
