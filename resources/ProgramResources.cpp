#include "resources/ProgramResources.h"

#include <QtGlobal>

namespace {

const DialogTemplate* const kDialogs[] = {&kQuestionListTemplate, &kEditQuestionTemplate,
                                          &kPrintDialogTemplate, &kAboutTemplate,
                                          &kFindTemplate,         &kFindAllTemplate,
                                          &kGoToTemplate,         &kQuizSetsTemplate};
const MenuTemplate* const kMenus[] = {&kCommandsMenu};
const AcceleratorTable* const kAccelerators[] = {&kFileCommandsAccelerators,
                                                  &kQuestionListAccelerators};
// The closing '|' is needed: ParseFilterList takes the last character of the list as its
// separator.
constexpr StringResource kStrings[] = {
    {kFileFilterString, "All QVR Files|*.qus|Backup file|*.qbk|"},
};
constexpr ImageResource kImages[] = {
    {"LOGO", ":/resources/images/logo.png"},
    {"DIAMOND", ":/resources/images/diamond.png"},
};

}  // namespace

void InstallProgramResources() {
  // Registers the compiled-in Qt resources, without which the ":/resources/" paths would not
  // resolve.
  Q_INIT_RESOURCE(program);
  InstallResources({kDialogs, kMenus, kAccelerators, kStrings, kImages});
}
