#include "resources/ProgramResources.h"

#include "resources/MenuCommands.h"
#include "windowing/StandardIds.h"

namespace {

constexpr MenuItemTemplate kFile[] = {
    {"&New", kCommandNew, 0},
    {"&Open", kCommandOpen, 0},
    {"&Save", kCommandSave, MF_GRAYED},
    {"Save&As", kCommandSaveAs, MF_GRAYED},
    {"", 0, MF_SEPARATOR},
    {"&Print", kCommandPrint, MF_GRAYED},
    {"", 0, MF_SEPARATOR},
    {"E&xit", CM_EXIT, 0},
};
constexpr MenuItemTemplate kUtility[] = {
    {"&Reopen List", kCommandReopenList, MF_GRAYED},
    {"Restore from &Backup", kCommandRestoreBackup, 0},
    {"&Quiz Sets...", kCommandQuizSets, MF_GRAYED},
};
constexpr MenuItemTemplate kOptions[] = {
    {"&Validate References", kCommandValidateReferences, MF_CHECKED},
    {"Refresh Reference &Table", kCommandRefreshReferenceTable, 0},
    {"&Show Verse Text", kCommandShowVerseText, 0},
};
constexpr MenuItemTemplate kHelp[] = {
    {"&Help", kCommandHelp, 0},
    {"&About", kCommandAbout, 0},
};
// Help is placed at the right end, apart from the other three.
constexpr MenuPopupTemplate kPopups[] = {
    {"&File", kFile, MenuPlacement::Left},
    {"&Utility Functions", kUtility, MenuPlacement::Left},
    {"&Options", kOptions, MenuPlacement::Left},
    {"&Help", kHelp, MenuPlacement::RightEnd},
};

// The standard edit commands; the main window answers none of them.
constexpr AcceleratorTemplate kKeys[] = {
    {"Shift+Del", 24320}, {"Ctrl+Ins", 24321}, {"Shift+Ins", 24322},
    {"Ctrl+Del", 24324},  {"Alt+Backspace", 24325}, {"F3", 24328},
};

}  // namespace

const MenuTemplate kCommandsMenu{"COMMANDS", kPopups};
const AcceleratorTable kFileCommandsAccelerators{"FILECOMMANDS", kKeys};
