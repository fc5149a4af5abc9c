#include "questionlist/QuestionListUndo.h"

#include <vector>

#include "questionlist/QuestionListIds.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "windowing/TDialog.h"

namespace {

// Shows a step just undone or done again.
void ShowStep(TDialog& list, const EditStep& step) {
  const int count = static_cast<int>(TheQuestionList().QuestionCount());
  std::vector<int> selected;
  switch (step.kind) {
    case EditStep::Kind::Changed:
      list.EntryRewritten(kQuestionListBox, static_cast<int>(step.position));
      selected.push_back(static_cast<int>(step.position));
      break;
    case EditStep::Kind::Added:
      list.SetCount(kQuestionListBox, count);
      // Undone, the question is gone: nothing is selected.
      if (static_cast<int>(step.position) < count) selected.push_back(static_cast<int>(step.position));
      break;
    case EditStep::Kind::Deleted:
      selected.reserve(step.marks.size());
      for (const EditStep::Mark& mark : step.marks) selected.push_back(static_cast<int>(mark.position));
      list.EntriesRewritten(kQuestionListBox, selected.front(), selected.back());
      break;
  }
  list.SelectEntries(kQuestionListBox, selected);
  UnsavedChanges() = true;
}

}  // namespace

void UndoInList(TDialog& list) {
  if (const EditStep* step = TheEditHistory().Undo(TheQuestionList())) {
    RecordStoreChange(ChangeOfStep(*step, StepWay::Undone), &list);
    ShowStep(list, *step);
  }
}

void RedoInList(TDialog& list) {
  if (const EditStep* step = TheEditHistory().Redo(TheQuestionList())) {
    RecordStoreChange(ChangeOfStep(*step, StepWay::Redone), &list);
    ShowStep(list, *step);
  }
}
