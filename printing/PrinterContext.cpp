/*
 * Opens the printer in high resolution, whether default or named.
 */
#include "printing/PrinterContext.h"

PrinterContext::PrinterContext() : printer(QPrinter::HighResolution) {}

PrinterContext::PrinterContext(const QPrinterInfo& info) : printer(info, QPrinter::HighResolution) {}
