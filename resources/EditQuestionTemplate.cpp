#include "resources/ProgramResources.h"

#include "editing/EditQuestionIds.h"
#include "windowing/StandardIds.h"

namespace {

// A short name for WS_TABSTOP, which marks the controls that the Tab key stops at.
constexpr unsigned kTab = WS_TABSTOP;

constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::StaticText, "&Question (90 characters)", 6, 1, 82, 9, 0},
    {kQuestionEdit, ControlKind::Edit, "", 6, 11, 181, 29,
     ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | kTab},
    {kDifficultyFrame, ControlKind::GroupFrame, "&Difficulty", 6, 42, 181, 23, WS_GROUP},
    {kSingleRadio, ControlKind::RadioButton, "Single", 9, 51, 32, 10, kTab},
    {kDoubleRadio, ControlKind::RadioButton, "Double", 49, 51, 32, 10, kTab},
    {kTripleRadio, ControlKind::RadioButton, "Triple", 89, 51, 32, 10, kTab},
    {kHomeRunRadio, ControlKind::RadioButton, "Home Run", 129, 51, 49, 10, kTab},
    {kCorrectAnswerFrame, ControlKind::GroupFrame, "&Correct Answer", 6, 69, 90, 23, WS_GROUP},
    {kAnswerARadio, ControlKind::RadioButton, "A", 8, 79, 18, 12, kTab},
    {kAnswerBRadio, ControlKind::RadioButton, "B", 32, 79, 16, 12, kTab},
    {kAnswerCRadio, ControlKind::RadioButton, "C", 54, 79, 16, 12, kTab},
    {kAnswerDRadio, ControlKind::RadioButton, "D", 76, 79, 16, 12, kTab},
    {-1, ControlKind::StaticText, "&Reference", 99, 69, 35, 8, WS_GROUP},
    {kBookCombo, ControlKind::ComboBox, "", 99, 79, 49, 83, CBS_DROPDOWNLIST | WS_VSCROLL | kTab,
     "Book"},
    {kValidateCheck, ControlKind::CheckBox, "&Validate", 148, 69, 37, 10, kTab},
    {kChapterVerseEdit, ControlKind::Edit, "", 147, 79, 40, 12, WS_BORDER | ES_AUTOHSCROLL | kTab,
     "Chapter and verse"},
    {-1, ControlKind::StaticText, "Answers (30 characters each)", 17, 99, 97, 8, 0},
    {kAnswerAEdit, ControlKind::Edit, "", 17, 110, 169, 15, WS_BORDER | ES_AUTOHSCROLL | kTab,
     "Answer A"},
    {kAnswerBEdit, ControlKind::Edit, "", 17, 122, 169, 15, WS_BORDER | ES_AUTOHSCROLL | kTab,
     "Answer B"},
    {kAnswerCEdit, ControlKind::Edit, "", 17, 134, 169, 15, WS_BORDER | ES_AUTOHSCROLL | kTab,
     "Answer C"},
    {kAnswerDEdit, ControlKind::Edit, "", 17, 146, 169, 15, WS_BORDER | ES_AUTOHSCROLL | kTab,
     "Answer D"},
    {kStatusLine, ControlKind::Edit, "", 6, 165, 181, 12,
     ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | kTab, "Message"},
    {kSaveButton, ControlKind::DefaultPushButton, "&Save", 50, 183, 32, 20, kTab},
    {IDCANCEL, ControlKind::PushButton, "&Cancel", 99, 183, 32, 20, kTab},
    {-1, ControlKind::StaticText, "A", 6, 112, 6, 9, 0},
    {-1, ControlKind::StaticText, "B", 6, 124, 6, 9, 0},
    {-1, ControlKind::StaticText, "C", 6, 136, 6, 9, 0},
    {-1, ControlKind::StaticText, "D", 6, 148, 6, 9, 0},
    {kDeletedCheck, ControlKind::CheckBox, "Dele&ted", 147, 2, 40, 9, kTab},
};

}  // namespace

// The width of 193 leaves a margin of 6 on both sides of the widest controls, which run from 6 to
// 187.
const DialogTemplate kEditQuestionTemplate{
    "EDITQUESTION", "Question Editor", 6, 16, 193, 207,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls};
