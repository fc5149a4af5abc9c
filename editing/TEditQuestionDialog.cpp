#include "editing/TEditQuestionDialog.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "dialogs/ListDialogEntries.h"
#include "dialogs/PrivateMessages.h"
#include "editing/EditQuestionIds.h"
#include "editing/QuestionButtons.h"
#include "editing/QuestionFieldRules.h"
#include "editing/VerseTextCompanion.h"
#include "editing/VerseTextOption.h"
#include "questions/QuestionStore.h"
#include "questions/StoreRecovery.h"
#include "questions/TQVREDataObj.h"
#include "reference/BookList.h"
#include "reference/ExtractChapterVerse.h"
#include "reference/ValidateReferences.h"
#include "windowing/Beep.h"
#include "windowing/MessageBox.h"

namespace {

// The order carries the value: Save stores position plus one, so the radio at position 3 gives
// level 4.
constexpr std::array<int, 4> kLevelRadios = {kSingleRadio, kDoubleRadio, kTripleRadio,
                                             kHomeRunRadio};
// Positions are used as they stand here, without the plus one of the levels: answer C is 2.
constexpr std::array<int, 4> kAnswerRadios = {kAnswerARadio, kAnswerBRadio, kAnswerCRadio,
                                              kAnswerDRadio};
constexpr std::array<int, kAnswerCount> kAnswerEdits = {kAnswerAEdit, kAnswerBEdit, kAnswerCEdit,
                                                        kAnswerDEdit};

// The edits take as many characters as their fields hold; the chapter:verse edit takes more
// than Save keeps.
constexpr int kQuestionLength = static_cast<int>(kQuestionWidth) - 1;
// A typed 119:105-112 fits with its 11 characters, but the rules keep the first seven, 119:105.
constexpr int kChapterVerseLength = 15;
constexpr int kAnswerLength = static_cast<int>(kAnswerTextWidth) - 1;

constexpr const char* kStoreFailed = "Attempt to store new/edited data failed";
constexpr const char* kStoreFailedTitle = "Edit Box response";

}  // namespace

TEditQuestionDialog::TEditQuestionDialog(TWindow* parent, std::string_view templateName,
                                         std::uint32_t questionIndex)
    : TDialog(parent, templateName) {
  Respond(ResponseKind::Control, kSaveButton, &TEditQuestionDialog::HandleSave);
  if (TheVerseTextOption().shown) {
    verseText = std::make_unique<VerseTextCompanion>(*this);
    Respond(ResponseKind::Control, kBookCombo, [this](TMessage& message) {
      if (NotifyCode(message) == LBN_SELCHANGE) FollowReference();
    });
    Respond(ResponseKind::Control, kChapterVerseEdit, [this](TMessage& message) {
      if (NotifyCode(message) == EN_CHANGE) FollowReference();
    });
  }
  if (MainWindowHandle != nullptr) MainWindowHandle->PostMessage(WM_SETUPQUESTION, questionIndex);
}

TEditQuestionDialog::~TEditQuestionDialog() {
  // Another dialog may have become the current one; its pointer must survive this destructor.
  if (CurrentEditDialog == this) CurrentEditDialog = nullptr;
}

void TEditQuestionDialog::DefWndProc(TMessage& message) {
  if (message.message == WM_SETUPQUESTION) {
    SetupFields(message.wParam);
    FollowReference();
  }
  TDialog::DefWndProc(message);
}

void TEditQuestionDialog::SetupFields(std::uint32_t index) {
  const QuestionList& questions = TheQuestionList();
  // Tested before the range check, since this value marks a new question and is not a position in
  // the list.
  if (index == NewQuestionIndex) {
    bookNumber = kNoBook;
    // With ten questions stored, numbered 0 to 9, the new one is number 10.
    questionIndex = static_cast<std::uint32_t>(questions.QuestionCount());
    record = nullptr;
    FillBookList();
    LimitFieldLengths();
    SendDlgItemMessage(kValidateCheck, BM_SETCHECK, ValidateReferencesOn ? 1 : 0);
    return;
  }
  // No question has this number: there is nothing to edit.
  if (index >= questions.QuestionCount()) {
    CloseDialog(IDCANCEL);
    return;
  }
  FillBookList();
  questionIndex = index;
  // This points at the question in the list, not at a copy, so StoreQuestion changes the stored
  // one through it. It must be set before ExtractChapterVerse, which reads it.
  record = &TheQuestionList().QuestionAt(index);
  SetDlgItemText(kQuestionEdit, FieldText(record->question));
  SetDlgItemText(kChapterVerseEdit, ExtractChapterVerse());
  for (std::size_t i = 0; i < kAnswerCount; ++i) {
    SetDlgItemText(kAnswerEdits[i], FieldText(record->answers[i]));
  }
  SetDlgItemText(kStatusLine, "");
  // A stored letter that matches no button leaves all four unchecked, and Save then passes on no
  // correct answer.
  if (const auto answer = ButtonOf(kAnswerLetters, record->answer)) {
    SendDlgItemMessage(kAnswerRadios[static_cast<std::size_t>(*answer)], BM_SETCHECK, 1);
  }
  if (const auto level = ButtonOf(kLevelDigits, record->level)) {
    SendDlgItemMessage(kLevelRadios[static_cast<std::size_t>(*level)], BM_SETCHECK, 1);
  }
  SendDlgItemMessage(kValidateCheck, BM_SETCHECK, ValidateReferencesOn ? 1 : 0);
  SendDlgItemMessage(kDeletedCheck, BM_SETCHECK, record->deleted == kDeletedMark ? 1 : 0);
  bookNumber = BookNumberFromField(FieldText(record->book));
  // Book numbers start at 1 and combo positions at 0, so book 40 selects position 39. The list
  // must be filled before this.
  SetCurSel(kBookCombo, bookNumber - 1);
  LimitFieldLengths();
  SetFocus(kQuestionEdit);
}

void TEditQuestionDialog::FillBookList() {
  for (std::string_view abbreviation : BookList) AddString(kBookCombo, abbreviation);
}

std::string TEditQuestionDialog::ExtractChapterVerse() const {
  // The leading :: picks the free function; without it the name would find this method. A new
  // question has no record yet and gives an empty text.
  return record != nullptr ? ::ExtractChapterVerse(FieldText(record->reference)) : std::string();
}

FieldRule TEditQuestionDialog::CheckQuestionFields() {
  auto checked = [this](int id) { return SendDlgItemMessage(id, BM_GETCHECK) != 0; };
  QuestionInput input;
  input.deleted = checked(kDeletedCheck);
  input.validate = checked(kValidateCheck);
  validate = input.validate;
  // A negative selection means no book is chosen. Leaving the optional empty keeps that apart from
  // position 0, the first book.
  if (const int book = GetCurSel(kBookCombo); book >= 0) input.bookPosition = book;
  input.question = GetDlgItemText(kQuestionEdit);
  input.chapterVerse = GetDlgItemText(kChapterVerseEdit);
  for (std::size_t i = 0; i < kAnswerCount; ++i) input.answers[i] = GetDlgItemText(kAnswerEdits[i]);
  // The loop ends at the first checked radio; with none checked the level stays empty for the
  // rules to judge.
  for (std::size_t i = 0; i < kLevelRadios.size() && !input.level; ++i) {
    if (checked(kLevelRadios[i])) input.level = static_cast<int>(i) + 1;
  }
  for (std::size_t i = 0; i < kAnswerRadios.size() && !input.correctAnswer; ++i) {
    if (checked(kAnswerRadios[i])) input.correctAnswer = static_cast<int>(i);
  }
  // A refusal can leave editedQuestion partly built, so it may be stored only after Accepted.
  return ::CheckQuestionFields(input, editedQuestion);
}

void TEditQuestionDialog::LimitFieldLengths() {
  LimitText(kQuestionEdit, kQuestionLength);
  LimitText(kChapterVerseEdit, kChapterVerseLength);
  for (int id : kAnswerEdits) LimitText(id, kAnswerLength);
}

int TEditQuestionDialog::StoreQuestion() {
  QuestionList& questions = TheQuestionList();
  if (record == nullptr) {
    std::unique_ptr<TQVREDataObj> created(new (std::nothrow) TQVREDataObj(editedQuestion));
    if (created == nullptr) return 0;
    record = created.get();
    questionIndex = static_cast<std::uint32_t>(questions.QuestionCount());
    questions.AppendQuestion(std::move(created));
    TheEditHistory().RecordAdd(questionIndex, editedQuestion);
    RecordStoreChange(AddedChange(questionIndex, editedQuestion), this);
    if (CurrentListEntries != nullptr) CurrentListEntries->AddEntry();
    return 1;
  }
  // A Save that changes no byte leaves nothing to undo.
  if (std::memcmp(&record->Fields(), &editedQuestion, sizeof editedQuestion) != 0) {
    TheEditHistory().RecordChange(questionIndex, record->Fields(), editedQuestion);
    record->Fields() = editedQuestion;
    RecordStoreChange(StoredChange(questionIndex, editedQuestion), this);
  }
  if (CurrentListEntries != nullptr) CurrentListEntries->RewriteEditedEntry();
  return 1;
}

void TEditQuestionDialog::FollowReference() {
  if (verseText != nullptr) verseText->Follow(GetCurSel(kBookCombo) + 1, GetDlgItemText(kChapterVerseEdit));
}

void TEditQuestionDialog::HandleSave(TMessage& message) {
  const FieldRule rule = CheckQuestionFields();
  if (rule != FieldRule::Accepted) {
    // Some rules name no control to go to; the focus then stays where it is.
    if (const int focus = FieldRuleFocus(rule); focus != kFocusUnchanged) SetFocus(focus);
    MessageBeep(BeepKind::Information);
    SetDlgItemText(kStatusLine, FieldRuleMessage(rule));
    return;
  }
  if (StoreQuestion() == 1) {
    UnsavedChanges() = true;
    // The question is already in the store and marked unsaved when Cancel runs.
    Cancel(message);
  } else {
    ShowMessageBox(this, kStoreFailed, kStoreFailedTitle, MB_OK | MB_ICONQUESTION);
  }
}
