#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "printing/PrintDevice.h"

// A printer chosen for the coming job (see PrinterContext.h); owned through PrinterContextPtr.
struct PrinterContext;
struct PrinterContextDeleter {
  void operator()(PrinterContext* context) const;
};
using PrinterContextPtr = std::unique_ptr<PrinterContext, PrinterContextDeleter>;

inline constexpr std::string_view kPrintJobName = "QVREdit Print";
inline constexpr std::string_view kPrintJobFailedText =
    "Printer initialization routine failed.\nOr request was cancelled.";
inline constexpr std::string_view kPrintJobFailedTitle = "Print Request response";

// The name of the system's default printer; empty when there is none.
std::string ReadDefaultPrinter();

// A context for the printer of that name; null when the system has no such printer.
PrinterContextPtr MakeNamedPrinterContext(std::string_view name);
// A context that prints into the PDF file at `path` (created or replaced when the job starts).
PrinterContextPtr MakePdfFileContext(std::string_view path);

// Starts a job named kPrintJobName on the context, or on the default printer when none is
// given, with its first page open. Null when no job could be started; a given context is
// released then.
std::unique_ptr<PrintDevice> StartPrintJob(PrinterContextPtr context);

// Ends the current page and the job, and releases its printer.
void EndPrintJob(std::unique_ptr<PrintDevice> job);

// Test seam: while a starter is set, StartPrintJob hands it the context (null for the default
// printer) and gives back the job it makes, without opening a printer. An empty starter
// restores the printers.
using PrintJobStarter = std::function<std::unique_ptr<PrintDevice>(PrinterContextPtr)>;
void SetPrintJobStarter(PrintJobStarter starter);
