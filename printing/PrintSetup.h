#pragma once

#include <functional>

#include "printing/PrintJob.h"

class TWindow;

// Shows the print-setup dialog over `owner`, starting from the default printer; a printer or
// a PDF file may be chosen. The chosen printer when the user confirms, else null.
PrinterContextPtr RunPrintSetup(TWindow* owner);

// Test seam: while a responder is set, it takes the place of the dialog. It gets a context
// on the default printer, may change it, and returns whether the user confirmed. An empty
// responder restores the real dialog.
using PrintSetupResponder = std::function<bool(PrinterContext&)>;
void SetPrintSetupResponder(PrintSetupResponder responder);
