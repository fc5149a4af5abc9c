#pragma once

class TWindow;

// Started from the desktop entry, the current directory is the home folder. The program works
// in a folder of its own under the user's data folder instead, made when missing, so that its
// table file and restored files stay there; the file dialogs start in the documents folder.
// A folder that cannot be made or entered is reported, and the program stays where it is.
void EnterDesktopFolders(TWindow* owner);
