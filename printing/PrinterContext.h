#pragma once

#include <QPrinter>
#include <QPrinterInfo>

// The printer a job is to print on: the default printer, one picked in the print dialog, or
// a PDF file. Always in high resolution.
struct PrinterContext {
  PrinterContext();
  explicit PrinterContext(const QPrinterInfo& info);

  QPrinter printer;
};
