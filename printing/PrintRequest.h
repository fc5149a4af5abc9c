#pragma once

#include <cstdint>

#include "printing/PrintJob.h"
#include "printing/PrintStyle.h"

// What an empty or 0 second range box stands for when the dialog checks the range; the
// command then prints to the real end of the list.
inline constexpr std::int32_t kEndOfListPosition = 32765;

// How far a chosen range goes: to lastIndex, or to the end of the list however long it is.
enum class RangeEnd { AtLastIndex, AtEndOfList };

// What the next print job prints, and how; one set for the whole run.
struct PrintRequest {
  PrintStyle printStyle = PrintStyle::QuestionOnly;  // kept from one print command to the next
  bool printAll = true;                              // "All": the range boxes are not read
  std::int32_t firstIndex = 0;                       // 16-bit values, widened
  std::int32_t lastIndex = 0;                        // inclusive
  RangeEnd rangeEnd = RangeEnd::AtLastIndex;
  // The printer chosen with Setup while the dialog is open; none between commands.
  PrinterContextPtr printerContext;
};

PrintRequest& ThePrintRequest();
