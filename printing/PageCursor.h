#pragma once

#include <cstdint>

#include "printing/PrintDevice.h"
#include "printing/PrintStyle.h"
#include "questions/QuestionFields.h"

class TWindow;

// Where the next question of a job goes, in 16-bit device arithmetic.
struct PageCursor {
  std::int16_t line = 0;       // row of the next question; its y is line × lineHeight
  std::int16_t remaining = 0;  // space left on this page for further questions; may go negative
  std::int16_t budget = 0;     // the space of every page after the first
};

// The cursor at the start of a job's first page.
PageCursor BeginPageCursor(const PrintMetrics& metrics);

// Ends the page and stands the cursor at the top of the next.
void TurnPage(PageCursor& cursor, PrintDevice& device);

// Draws the question where the cursor stands, on a new page first when it does not fit, and
// advances the cursor. An unknown style leaves the cursor alone; PrintQuestion refuses it
// with its message over `owner`.
void PlaceQuestion(PageCursor& cursor, PrintDevice& device, PrintStyle style,
                   const QuestionFields& question, std::int32_t number, TWindow* owner);
