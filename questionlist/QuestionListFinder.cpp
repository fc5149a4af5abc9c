#include "questionlist/QuestionListFinder.h"

#include <limits>

#include "questionlist/FindDialogIds.h"
#include "questionlist/QuestionListIds.h"
#include "questionlist/TFindAllDialog.h"
#include "questionlist/TFindDialog.h"
#include "questionlist/TGoToDialog.h"
#include "questions/QuestionStore.h"
#include "windowing/MessageBox.h"

namespace {

constexpr const char* kFindTitle = "Find";
constexpr const char* kNoMatch = "No question matches the search.";

}  // namespace

QuestionListFinder::QuestionListFinder(TDialog& list) : list(list) {}

void QuestionListFinder::Find() {
  TFindDialog dialog(&list, criteria, [this, &dialog] {
    searched = true;
    SearchFromCaret(SearchDirection::Forward, &dialog);
  });
  if (dialog.Execute() != kFindAllResult) return;
  searched = true;
  FindAll();
}

void QuestionListFinder::FindNext(SearchDirection direction) {
  if (!searched) {
    Find();
    return;
  }
  SearchFromCaret(direction, &list);
}

void QuestionListFinder::SearchFromCaret(SearchDirection direction, TWindow* owner) {
  const int caret = list.GetCurSel(kQuestionListBox);
  const std::size_t from = caret >= 0 ? static_cast<std::size_t>(caret) : kSearchFromEdge;
  const auto found = FindNextQuestion(TheQuestionList(), QuestionMatcher(criteria), from, direction);
  if (found) {
    Select(*found);
  } else {
    ShowNoMatch(owner);
  }
}

void QuestionListFinder::FindAll() {
  std::vector<std::size_t> found = FindAllQuestions(TheQuestionList(), QuestionMatcher(criteria));
  if (found.empty()) {
    ShowNoMatch(&list);
    return;
  }
  TFindAllDialog dialog(&list, std::move(found));
  if (dialog.Execute() == IDOK) Select(dialog.Chosen());
}

void QuestionListFinder::GoTo() {
  TGoToDialog dialog(&list, TheQuestionList().QuestionCount());
  if (dialog.Execute() == IDOK) Select(dialog.Number());
}

void QuestionListFinder::ShowNoMatch(TWindow* owner) {
  ShowMessageBox(owner, kNoMatch, kFindTitle, MB_OK | MB_ICONINFORMATION);
}

void QuestionListFinder::Select(std::size_t position) {
  if (position >= static_cast<std::size_t>(list.GetCount(kQuestionListBox))) return;
  const int entry = static_cast<int>(position);
  list.SelectEntries(kQuestionListBox, {&entry, 1});
}
