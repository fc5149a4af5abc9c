#pragma once

#include <functional>

class TDialog;

// Runs step inside a dialog's modal loop once its list box holds count entries, then closes
// the dialog.
void WhenListed(TDialog& dialog, int listId, int count, const std::function<void()>& step);

// Lays the dialog's list box out and paints it now.
void PaintList(TDialog& dialog);

// Runs the benchmarks of the command line on the offscreen platform, with the program's
// resources installed.
int RunDialogBenchmarks(int argc, char** argv);
