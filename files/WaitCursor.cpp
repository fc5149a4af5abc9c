#include "files/WaitCursor.h"

namespace {
WaitCursorBinding bound{};
}

void BeginBusyCursor() {
  if (bound.beginBusy != nullptr) bound.beginBusy();
}

void EndBusyCursor() {
  if (bound.endBusy != nullptr) bound.endBusy();
}

void ShowWaitCursor() {
  if (bound.showWait != nullptr) bound.showWait(true);
}

CursorKeeper::CursorKeeper() : waitShowing(bound.waitShowing != nullptr && bound.waitShowing()) {}

CursorKeeper::~CursorKeeper() {
  if (bound.showWait != nullptr) bound.showWait(waitShowing);
}

void BindWaitCursor(WaitCursorBinding binding) { bound = binding; }
