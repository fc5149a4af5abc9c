#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "dialogs/ListDialogEntries.h"
#include "questionlist/QuestionListFinder.h"
#include "windowing/TDialog.h"

class TQuestionFileLoader;

// How the list dialog starts: loading the file named by CurrentFilePath() into the store
// first, or showing the store as it is.
enum class LoadMode { Load = 1, Show = 2 };

// The modal dialog that lists every question of the store, one entry per question with its
// number and deleted mark, and starts editing, adding and deleting questions.
class TQuestionListDialog : public TDialog, public ListDialogEntries {
 public:
  TQuestionListDialog(TWindow* parent, std::string_view templateName, LoadMode loadMode);
  ~TQuestionListDialog() override;

  // Sets the tab stops and adds the entries of the first count questions; result 1.
  virtual int FillQuestionList(std::size_t count);
  // Opens the edit dialog for each selected entry in turn, in list order.
  virtual void EditSelectedQuestions();
  // The question number shown at the start of an entry, -1 when it shows none.
  virtual std::int32_t QuestionNumberOfEntry(int index) const;

  void AddEntry() override;
  void RewriteEditedEntry() override;

  // List index of the entry that Edit last opened an edit dialog for; the edit dialog
  // rewrites that entry when it stores the question.
  std::int32_t editedEntry = 0;

  // Made in load mode, whether the file could not be opened, so that nothing was loaded.
  bool LoadFailed() const;

 protected:
  void DefWndProc(TMessage& message) override;

 private:
  void HandleListNotify(TMessage& message);
  void HandleEdit();
  void HandleAdd();
  void HandleDelete();
  void HandleClose(TMessage& message);
  // Shows the context menu at a point packed as WM_CONTEXTMENU gives it, and runs the command
  // chosen.
  void ShowContextMenu(std::int32_t where);
  // Shows "No item is currently selected" unless an entry is selected; the selection count.
  // Calls handle with the index of every selected entry, in list order; with none selected
  // says so instead.
  void ForEachSelectedEntry(const std::function<void(int)>& handle);

  std::unique_ptr<TQuestionFileLoader> loader;
  QuestionListFinder finder{*this};
};
