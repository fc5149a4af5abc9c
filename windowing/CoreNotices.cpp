#include "windowing/CoreNotices.h"

#include "files/UserMessage.h"
#include "files/WaitCursor.h"
#include "windowing/BusyCursor.h"
#include "windowing/Cursor.h"
#include "windowing/MessageBox.h"

namespace {

bool WaitShowing() { return CurrentCursor() == CursorShape::Wait; }

void ShowWait(bool wait) { SetCurrentCursor(wait ? CursorShape::Wait : CursorShape::Arrow); }

}  // namespace

void BindCoreNoticesToWindowing() {
  BindUserMessages({ShowMessageBox, ActiveWindow});
  BindWaitCursor({ShowBusyCursor, RestoreCursor, WaitShowing, ShowWait});
}
