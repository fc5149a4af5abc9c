#include "resources/ProgramResources.h"

#include "printing/PrintDialogIds.h"
#include "windowing/StandardIds.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kQuestionsPrintedFrame, ControlKind::GroupFrame, "&Questions Printed", 7, 4, 125, 41, WS_GROUP},
    {kPrintAllRadio, ControlKind::RadioButton, "All", 11, 16, 32, 10, WS_TABSTOP},
    {kPrintRangeRadio, ControlKind::RadioButton, "Questions", 11, 28, 46, 10, WS_TABSTOP},
    {kFirstPositionBox, ControlKind::Edit, "", 60, 27, 24, 12, ES_LEFT | WS_BORDER | WS_TABSTOP,
     "First question"},
    {kThruText, ControlKind::StaticText, "thru", 87, 29, 15, 8, 0},
    {kLastPositionBox, ControlKind::Edit, "", 105, 27, 24, 12, ES_LEFT | WS_BORDER | WS_TABSTOP,
     "Last question"},
    {kPrintStyleFrame, ControlKind::GroupFrame, "Print &Style", 7, 48, 125, 51, WS_GROUP},
    {kStyleKeyRadio, ControlKind::RadioButton, "Question && Answer w/Key", 11, 61, 96, 12, WS_TABSTOP},
    {kStyleQuestionOnlyRadio, ControlKind::RadioButton, "Question Only", 11, 73, 96, 12, WS_TABSTOP},
    {kStyleTestRadio, ControlKind::RadioButton, "Test Format", 11, 85, 96, 12, WS_TABSTOP},
    {kPrintOkButton, ControlKind::DefaultPushButton, "&OK", 144, 9, 32, 20, WS_TABSTOP | WS_GROUP},
    {IDCANCEL, ControlKind::PushButton, "&Cancel", 144, 43, 32, 20, WS_TABSTOP},
    {kPrintSetupButton, ControlKind::PushButton, "&Setup", 144, 74, 32, 20, WS_TABSTOP},
};

}  // namespace

// The height of 103 leaves 4 units below the style frame, which ends at 48 + 51 = 99.
const DialogTemplate kPrintDialogTemplate{
    "PRINTDIALOG", "QVREdit Print", 17, 20, 185, 103,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls};
