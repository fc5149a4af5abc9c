/*
 * Holds the constant templates for the windowing tests: two dialogs, a menu, an accelerator table
 * and a string. They refer to one another through spans and pointers and have static storage, so
 * those references stay valid for the whole run. InstallTestResources hands the lists over in one
 * call.
 */
#include "tests/windowing/TestResources.h"

#include "windowing/Resources.h"

namespace {

// The order matters: it sets the tab order and the radio groups. WS_GROUP opens a group that runs
// to the next control so marked, so 111 and 112 exclude each other, 121 and 122 do too, and the
// mark on 130 ends the second group.
constexpr ControlTemplate kSampleControls[] = {
    {-1, ControlKind::StaticText, "&Name", 4, 4, 30, 8, 0},
    {101, ControlKind::Edit, "", 40, 4, 60, 12, WS_TABSTOP | WS_BORDER},
    {102, ControlKind::ListBox, "", 4, 20, 96, 40,
     WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_USETABSTOPS},
    {110, ControlKind::GroupFrame, "&Size", 4, 62, 96, 22, WS_GROUP},
    {111, ControlKind::RadioButton, "Small", 8, 70, 40, 10, WS_TABSTOP},
    {112, ControlKind::RadioButton, "Large", 50, 70, 40, 10, WS_TABSTOP},
    {120, ControlKind::GroupFrame, "Colour", 4, 86, 96, 22, WS_GROUP},
    {121, ControlKind::RadioButton, "Red", 8, 94, 40, 10, WS_TABSTOP},
    {122, ControlKind::RadioButton, "Blue", 50, 94, 40, 10, WS_TABSTOP},
    {130, ControlKind::CheckBox, "&Keep", 4, 110, 40, 10, WS_TABSTOP | WS_GROUP},
    {140, ControlKind::Edit, "", 4, 122, 96, 24, WS_TABSTOP | ES_MULTILINE},
    {1, ControlKind::DefaultPushButton, "&OK", 104, 4, 32, 14, WS_TABSTOP},
    {2, ControlKind::PushButton, "&Cancel", 104, 22, 32, 14, WS_TABSTOP},
    {150, ControlKind::PushButton, "&Apply", 104, 40, 32, 14, WS_TABSTOP},
};

// Without WS_MAXIMIZEBOX the dialog is built with a fixed size.
constexpr DialogTemplate kSample{"SAMPLE", "Sample Dialog", 10, 10, 140, 150,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                 kSampleControls};

// No default push button here, so Enter outside a push button ends up as IDOK.
constexpr ControlTemplate kPlainControls[] = {
    {101, ControlKind::ListBox, "", 4, 4, 96, 40, WS_TABSTOP | LBS_NOTIFY},
    {106, ControlKind::PushButton, "&Close", 4, 50, 32, 14, WS_TABSTOP},
};
constexpr DialogTemplate kPlain{"PLAIN", "Plain", 0, 0, 110, 70, WS_POPUP | WS_CAPTION, kPlainControls};

constexpr const DialogTemplate* kDialogs[] = {&kSample, &kPlain};

// 202 starts greyed, and the id of the exit item must equal CM_EXIT, by which the exit test finds
// it.
constexpr MenuItemTemplate kFileItems[] = {
    {"&Open", 201, 0}, {"", 0, MF_SEPARATOR}, {"&Save", 202, MF_GRAYED}, {"E&xit", 24340, 0}};
constexpr MenuItemTemplate kOptionItems[] = {{"&Check", 303, MF_CHECKED}};
constexpr MenuItemTemplate kHelpItems[] = {{"&About", 402, 0}};
constexpr MenuPopupTemplate kPopups[] = {{"&File", kFileItems, MenuPlacement::Left},
                                         {"&Options", kOptionItems, MenuPlacement::Left},
                                         {"&Help", kHelpItems, MenuPlacement::RightEnd}};
constexpr MenuTemplate kMenu{"MENU", kPopups};
constexpr const MenuTemplate* kMenus[] = {&kMenu};

// No menu item carries this command, so only the key can send it.
constexpr AcceleratorTemplate kKeys[] = {{"F3", 24328}};
constexpr AcceleratorTable kAccelerators{"KEYS", kKeys};
constexpr const AcceleratorTable* kAcceleratorTables[] = {&kAccelerators};

constexpr StringResource kStrings[] = {{513, "All|*.x|"}};

}  // namespace

void InstallTestResources() {
  InstallResources({kDialogs, kMenus, kAcceleratorTables, kStrings, {}});
}
