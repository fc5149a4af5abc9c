#pragma once

#include "windowing/Resources.h"

inline constexpr unsigned kFileFilterString = 513;
// The built-in guide shown by Help.
inline constexpr const char* kHelpGuidePath = ":/resources/help/guide.html";

extern const DialogTemplate kQuestionListTemplate;
extern const DialogTemplate kEditQuestionTemplate;
extern const DialogTemplate kPrintDialogTemplate;
extern const DialogTemplate kAboutTemplate;
extern const DialogTemplate kQuizSetsTemplate;
extern const DialogTemplate kFindTemplate;
extern const DialogTemplate kFindAllTemplate;
extern const DialogTemplate kGoToTemplate;
extern const MenuTemplate kCommandsMenu;
extern const AcceleratorTable kFileCommandsAccelerators;
extern const AcceleratorTable kQuestionListAccelerators;

// Makes the program's dialogs, menu, accelerators, strings and pictures available by name.
void InstallProgramResources();
