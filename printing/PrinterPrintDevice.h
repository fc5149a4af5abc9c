#pragma once

#include <memory>

#include <QPainter>

#include "printing/PrintDevice.h"
#include "printing/PrintJob.h"

// A print job on a QPrinter: QPainter in the printer's device pixels with a fixed-pitch font
// of the size of the printer's default font.
class PrinterPrintDevice final : public PrintDevice {
 public:
  // Opens the document and its first page; null when the printer refuses it (the context
  // is released then).
  static std::unique_ptr<PrinterPrintDevice> Begin(PrinterContextPtr context);
  // Ends the job when End was not called.
  ~PrinterPrintDevice() override;

  void WriteText(std::int16_t x, std::int16_t y, std::string_view text) override;
  void NewPage() override;
  void End() override;

 private:
  PrinterPrintDevice(const PrintMetrics& metrics, int ascent, PrinterContextPtr context,
                     std::unique_ptr<QPainter> painter);

  int ascent;
  // Declared before the painter, so the painter is gone before its printer.
  PrinterContextPtr context;
  std::unique_ptr<QPainter> painter;
};
