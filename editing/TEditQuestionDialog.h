#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editing/FieldRule.h"
#include "questions/QuestionFields.h"
#include "windowing/TDialog.h"

class TQVREDataObj;
class VerseTextCompanion;

// The modal dialog in which one question is edited, or a new one entered. Save checks the
// controls with the field rules; an accepted question goes into the store and its list entry
// is brought up to date.
class TEditQuestionDialog : public TDialog {
 public:
  // questionIndex: a position in the question list, or NewQuestionIndex.
  TEditQuestionDialog(TWindow* parent, std::string_view templateName, std::uint32_t questionIndex);
  ~TEditQuestionDialog() override;

  // Puts the question at the index, or an empty new one, into the controls.
  virtual void SetupFields(std::uint32_t index);
  // Gives the book combo box the abbreviations of the book list, in their order.
  virtual void FillBookList();
  // The chapter:verse part of the record's reference.
  virtual std::string ExtractChapterVerse() const;
  // Reads the controls into the edited question and gives the field rule code.
  virtual FieldRule CheckQuestionFields();
  virtual void LimitFieldLengths();
  // Writes the edited question into the store and updates its list entry; 1 stored, 0 not.
  virtual int StoreQuestion();

  // The verse text window beside the dialog while the verse text option is on, else nullptr.
  const VerseTextCompanion* VerseText() const { return verseText.get(); }

 protected:
  void DefWndProc(TMessage& message) override;

 private:
  void HandleSave(TMessage& message);
  // The verse text window follows the book and the chapter:verse as they stand.
  void FollowReference();

  TQVREDataObj* record = nullptr;  // none for a new question until it is stored
  QuestionFields editedQuestion;
  int bookNumber = 0;
  std::uint32_t questionIndex = 0;
  bool validate = false;
  std::unique_ptr<VerseTextCompanion> verseText;
};
