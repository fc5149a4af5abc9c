/*
 * Describes the About box as constant data: an icon, three lines of text and one button.
 */
#include "resources/ProgramResources.h"

#include "windowing/StandardIds.h"

namespace {

// Only the button has an id of its own. It is centred: 72 to its left, 36 wide and 72 to its right
// make the dialog's 180.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "DIAMOND", 12, 12, 20, 20, 0},
    {-1, ControlKind::StaticText, "QVR Question Editor", 44, 10, 120, 10, 0},
    {-1, ControlKind::StaticText, "Version 2.5", 44, 22, 120, 8, 0},
    {-1, ControlKind::StaticText, "Question files for Bible quiz games", 44, 34, 130, 8, 0},
    {IDOK, ControlKind::DefaultPushButton, "&Ok", 72, 52, 36, 14, WS_TABSTOP},
};

}  // namespace

const DialogTemplate kAboutTemplate{"ABOUT", "About QVR Question Editor", 40, 40, 180, 74,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls};
