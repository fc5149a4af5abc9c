#pragma once

class TWindow;

// File, Print: asks for the range and style in the print dialog over the main window, then
// prints the questions of the range that are not deleted, numbered from 1, on the printer
// chosen with Setup or else on the default printer. Its messages go over `mainWindow`.
void PrintCommand(TWindow* mainWindow);
