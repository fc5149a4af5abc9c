#pragma once

class TDialog;

// Undo and Redo of the store's edit history in a question list dialog: the list shows the
// result at once, with the step's questions selected, and the store counts as changed.
void UndoInList(TDialog& list);
void RedoInList(TDialog& list);
