#include "questionlist/QuestionListMenu.h"

#include <string>

#include "questionlist/QuestionListCommands.h"
#include "questions/EditHistory.h"

namespace {

unsigned GrayedUnless(bool canRun) { return canRun ? 0 : MF_GRAYED; }

// "&Undo Delete of 3 questions", or "&Undo" alone when there is nothing to undo.
std::string HistoryItem(const char* verb, const std::string& description, const char* shortcut) {
  std::string text = verb;
  if (!description.empty()) text.append(" ").append(description);
  return text.append("\t").append(shortcut);
}

}  // namespace

std::vector<PopupMenuItem> QuestionListMenuItems(const QuestionListMenuState& state, const EditHistory& history) {
  return {
      {"&Edit\tAlt+E", kCommandEditQuestions, GrayedUnless(state.anySelected)},
      {"&Add\tAlt+A", kCommandAddQuestion, 0},
      {"&Delete\tAlt+D", kCommandDeleteQuestions, GrayedUnless(state.anySelected)},
      {"", 0, MF_SEPARATOR},
      {"&Find...\tCtrl+F", kCommandFind, 0},
      {"Find &Next\tF3", kCommandFindNext, GrayedUnless(state.searched)},
      {"&Go To...\tCtrl+G", kCommandGoTo, GrayedUnless(state.anyQuestion)},
      {"", 0, MF_SEPARATOR},
      {HistoryItem("&Undo", history.UndoDescription(), "Ctrl+Z"), kCommandUndo, GrayedUnless(history.CanUndo())},
      {HistoryItem("&Redo", history.RedoDescription(), "Ctrl+Y"), kCommandRedo, GrayedUnless(history.CanRedo())},
  };
}
