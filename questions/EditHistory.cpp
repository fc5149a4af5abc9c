#include "questions/EditHistory.h"

#include <string>
#include <utility>

#include "questions/QuestionList.h"

namespace {

std::string Describe(const EditStep& step) {
  switch (step.kind) {
    case EditStep::Kind::Changed:
      return "Edit of question " + std::to_string(step.position);
    case EditStep::Kind::Added:
      return "Add of question " + std::to_string(step.position);
    case EditStep::Kind::Deleted:
      return "Delete of " + std::to_string(step.marks.size()) +
             (step.marks.size() == 1 ? " question" : " questions");
  }
  return {};
}

enum class Way { Undo, Redo };

// Whether the list holds every question the step touches, as it stands before the step is
// undone or done again.
bool Holds(const QuestionList& questions, const EditStep& step, Way way) {
  const std::size_t count = questions.QuestionCount();
  switch (step.kind) {
    case EditStep::Kind::Changed:
      return step.position < count;
    case EditStep::Kind::Added:
      // Undone, the question is the last; done again, it becomes the last.
      return way == Way::Undo ? step.position + 1 == count : step.position == count;
    case EditStep::Kind::Deleted:
      return step.marks.empty() || step.marks.back().position < count;
  }
  return false;
}

}  // namespace

void EditHistory::RecordChange(std::size_t position, const QuestionFields& before,
                               const QuestionFields& after) {
  EditStep step;
  step.kind = EditStep::Kind::Changed;
  step.position = position;
  step.before = before;
  step.after = after;
  Record(std::move(step));
}

void EditHistory::RecordAdd(std::size_t position, const QuestionFields& added) {
  EditStep step;
  step.kind = EditStep::Kind::Added;
  step.position = position;
  step.after = added;
  Record(std::move(step));
}

void EditHistory::RecordDelete(std::vector<EditStep::Mark> marks) {
  if (marks.empty()) return;
  EditStep step;
  step.kind = EditStep::Kind::Deleted;
  step.marks = std::move(marks);
  Record(std::move(step));
}

void EditHistory::Record(EditStep step) {
  done.push_back(std::move(step));
  undone.clear();
}

void EditHistory::Clear() {
  done.clear();
  undone.clear();
}

std::string EditHistory::UndoDescription() const { return done.empty() ? std::string() : Describe(done.back()); }

std::string EditHistory::RedoDescription() const {
  return undone.empty() ? std::string() : Describe(undone.back());
}

const EditStep* EditHistory::Undo(QuestionList& questions) {
  if (done.empty() || !Holds(questions, done.back(), Way::Undo)) return nullptr;
  const EditStep& step = done.back();
  switch (step.kind) {
    case EditStep::Kind::Changed:
      questions.QuestionAt(step.position).Fields() = step.before;
      break;
    case EditStep::Kind::Added:
      questions.RemoveLastQuestion();
      break;
    case EditStep::Kind::Deleted:
      for (const EditStep::Mark& mark : step.marks) questions.QuestionAt(mark.position).deleted = mark.before;
      break;
  }
  undone.push_back(std::move(done.back()));
  done.pop_back();
  return &undone.back();
}

const EditStep* EditHistory::Redo(QuestionList& questions) {
  if (undone.empty() || !Holds(questions, undone.back(), Way::Redo)) return nullptr;
  const EditStep& step = undone.back();
  switch (step.kind) {
    case EditStep::Kind::Changed:
      questions.QuestionAt(step.position).Fields() = step.after;
      break;
    case EditStep::Kind::Added:
      questions.AppendQuestion(step.after);
      break;
    case EditStep::Kind::Deleted:
      for (const EditStep::Mark& mark : step.marks) questions.MarkQuestionDeleted(mark.position);
      break;
  }
  done.push_back(std::move(undone.back()));
  undone.pop_back();
  return &done.back();
}
