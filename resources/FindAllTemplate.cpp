#include "resources/ProgramResources.h"

#include "questionlist/FindDialogIds.h"
#include "windowing/StandardIds.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kFoundText, ControlKind::StaticText, "", 13, 4, 248, 9, 0},
    {kFoundList, ControlKind::ListBox, "", 13, 15, 248, 142,
     LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     "Found questions"},
    {IDOK, ControlKind::DefaultPushButton, "&Go To", 13, 160, 40, 14, WS_TABSTOP},
    {IDCANCEL, ControlKind::PushButton, "Close", 220, 160, 40, 14, WS_TABSTOP},
};

}  // namespace

const DialogTemplate kFindAllTemplate{
    "FINDALL", "Find All", 2, 12, 272, 177,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | DS_MODALFRAME, kControls};
