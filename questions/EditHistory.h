#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "questions/QuestionFields.h"

class QuestionList;

// One change to the store that can be undone and done again.
struct EditStep {
  enum class Kind { Changed, Added, Deleted };
  // A question marked deleted, with the mark it had before.
  struct Mark {
    std::size_t position;
    char before;
  };

  Kind kind = Kind::Changed;
  std::size_t position = 0;  // Changed and Added: the question's
  QuestionFields before;     // Changed
  QuestionFields after;      // Changed and Added
  std::vector<Mark> marks;   // Deleted, in ascending positions
};

// The changes made to the store from the question list, to undo and redo without limit. A
// new step drops the steps undone.
class EditHistory {
 public:
  void RecordChange(std::size_t position, const QuestionFields& before, const QuestionFields& after);
  // A question added at the end of the list.
  void RecordAdd(std::size_t position, const QuestionFields& added);
  // The marks one Delete set; none records nothing.
  void RecordDelete(std::vector<EditStep::Mark> marks);
  void Clear();

  bool CanUndo() const { return !done.empty(); }
  bool CanRedo() const { return !undone.empty(); }
  // What Undo and Redo would do, as "Delete of 3 questions"; empty when there is nothing.
  std::string UndoDescription() const;
  std::string RedoDescription() const;

  // Undoes the last step in the list, or does the last one undone again; the step, or null
  // when there is none or the list no longer holds its questions.
  const EditStep* Undo(QuestionList& questions);
  const EditStep* Redo(QuestionList& questions);

 private:
  void Record(EditStep step);

  std::vector<EditStep> done;
  std::vector<EditStep> undone;
};
