/*
 * Accepts just the named styles, since the enumeration can hold other values.
 */
#include "printing/PrintStyle.h"

bool IsKnownPrintStyle(PrintStyle style) {
  return style == PrintStyle::QuestionAnswerKey || style == PrintStyle::QuestionOnly ||
         style == PrintStyle::TestFormat;
}
