#include "resources/ProgramResources.h"

#include "questionlist/QuestionListCommands.h"

namespace {

constexpr AcceleratorTemplate kKeys[] = {
    {"Ctrl+F", kCommandFind},
    {"F3", kCommandFindNext},
    {"Shift+F3", kCommandFindPrevious},
    {"Ctrl+G", kCommandGoTo},
};

}  // namespace

const AcceleratorTable kQuestionListAccelerators{"QUESTIONLIST", kKeys};
