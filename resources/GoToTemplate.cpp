#include "resources/ProgramResources.h"

#include "questionlist/FindDialogIds.h"
#include "windowing/StandardIds.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kGoToLabel, ControlKind::StaticText, "&Number:", 7, 9, 30, 8, 0},
    {kGoToEdit, ControlKind::Edit, "", 40, 7, 50, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {kGoToRangeText, ControlKind::StaticText, "", 7, 24, 88, 8, 0},
    {IDOK, ControlKind::DefaultPushButton, "OK", 100, 6, 42, 14, WS_TABSTOP | WS_GROUP},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 100, 24, 42, 14, WS_TABSTOP},
};

}  // namespace

const DialogTemplate kGoToTemplate{"GOTOQUESTION", "Go To Question", 40, 40, 150, 44,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls};
