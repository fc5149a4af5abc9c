#include "resources/ProgramResources.h"

#include "questionlist/QuestionListCommands.h"

namespace {

constexpr AcceleratorTemplate kKeys[] = {
    {"Ctrl+F", kCommandFind},
    {"F3", kCommandFindNext},
    {"Shift+F3", kCommandFindPrevious},
    {"Ctrl+G", kCommandGoTo},
    {"Ctrl+Z", kCommandUndo},
    {"Ctrl+Y", kCommandRedo},
    {"Ctrl+Shift+Z", kCommandRedo},
    {"Shift+F10", kCommandContextMenu},
    {"Menu", kCommandContextMenu},
};

}  // namespace

const AcceleratorTable kQuestionListAccelerators{"QUESTIONLIST", kKeys};
