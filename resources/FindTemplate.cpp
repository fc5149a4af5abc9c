#include "resources/ProgramResources.h"

#include "questionlist/FindDialogIds.h"
#include "windowing/StandardIds.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kFindWhatLabel, ControlKind::StaticText, "Find &what:", 7, 9, 40, 8, 0},
    {kFindWhatEdit, ControlKind::Edit, "", 50, 7, 120, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {kLookInFrame, ControlKind::GroupFrame, "Look in", 7, 25, 80, 52, WS_GROUP},
    {kLookInQuestionCheck, ControlKind::CheckBox, "&Question", 12, 37, 70, 10, WS_TABSTOP},
    {kLookInAnswersCheck, ControlKind::CheckBox, "A&nswers", 12, 49, 70, 10, WS_TABSTOP},
    {kLookInReferenceCheck, ControlKind::CheckBox, "&Reference", 12, 61, 70, 10, WS_TABSTOP},
    {kMatchCaseCheck, ControlKind::CheckBox, "Match &case", 95, 29, 75, 10, WS_TABSTOP | WS_GROUP},
    {kWholeWordsCheck, ControlKind::CheckBox, "&Whole words", 95, 41, 75, 10, WS_TABSTOP},
    {kLevelLabel, ControlKind::StaticText, "&Level:", 95, 59, 24, 8, 0},
    {kLevelCombo, ControlKind::ComboBox, "", 120, 57, 50, 70, CBS_DROPDOWNLIST | WS_TABSTOP},
    {kFindNextButton, ControlKind::DefaultPushButton, "Find &Next", 178, 6, 50, 14, WS_TABSTOP | WS_GROUP},
    {kFindAllButton, ControlKind::PushButton, "Find &All", 178, 24, 50, 14, WS_TABSTOP},
    {IDCANCEL, ControlKind::PushButton, "Close", 178, 42, 50, 14, WS_TABSTOP},
};

}  // namespace

const DialogTemplate kFindTemplate{"FINDQUESTION", "Find", 30, 30, 235, 84,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls};
