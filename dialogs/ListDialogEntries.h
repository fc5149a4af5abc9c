#pragma once

// What the edit dialog changes in the list dialog beside it when it stores a question.
class ListDialogEntries {
 public:
  // A question was added at the end of the store: the list gets an entry more.
  virtual void AddEntry() = 0;
  // The question that the list last opened an edit dialog for was stored: its entry is
  // written anew.
  virtual void RewriteEditedEntry() = 0;

 protected:
  ~ListDialogEntries() = default;
};

// The entries of the list dialog that exists; nullptr while none does.
inline ListDialogEntries* CurrentListEntries = nullptr;
