#pragma once

#include <vector>

#include "windowing/PopupMenu.h"

class EditHistory;

// What the question list offers on its context menu, each item grayed when it cannot run.
struct QuestionListMenuState {
  bool anySelected = false;
  bool anyQuestion = false;
  bool searched = false;
};

// The items of the list's context menu: Edit, Add, Delete, then Find..., Find Next,
// Go To..., then Undo and Redo with what they would do, each with its shortcut.
std::vector<PopupMenuItem> QuestionListMenuItems(const QuestionListMenuState& state, const EditHistory& history);
