#include "resources/ProgramResources.h"

#include "questionlist/QuestionListIds.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kQuestionListBox, ControlKind::ListBox, "", 13, 3, 248, 155,
     LBS_NOTIFY | LBS_USETABSTOPS | LBS_EXTENDEDSEL | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     "Questions"},
    {kEditButton, ControlKind::PushButton, "&Edit", 13, 160, 40, 14, WS_TABSTOP},
    {kAddButton, ControlKind::PushButton, "&Add", 82, 160, 40, 14, WS_TABSTOP},
    {kDeleteButton, ControlKind::PushButton, "&Delete", 151, 160, 40, 14, WS_TABSTOP},
    {kCloseButton, ControlKind::PushButton, "&Close", 220, 160, 40, 14, WS_TABSTOP},
};

}  // namespace

const DialogTemplate kQuestionListTemplate{
    "QUESTIONLIST", "Select a question to edit", 2, 12, 272, 177,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME,
    kControls};
