#pragma once

// The wait cursor the core shows while it works, through whatever the program bound;
// unbound, the cursor is left as it is.

// BeginBusyCursor shows the wait cursor and keeps the cursor it replaces in one program-wide
// slot, shared with the program's own pairs; a second call before EndBusyCursor keeps the
// wait cursor itself. EndBusyCursor shows the kept cursor.
void BeginBusyCursor();
void EndBusyCursor();
// Shows the wait cursor and keeps nothing.
void ShowWaitCursor();

// Shows again, as it ends, the cursor showing when it was made, whatever ran in between.
class CursorKeeper {
 public:
  CursorKeeper();
  ~CursorKeeper();
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

 private:
  bool waitShowing;
};

struct WaitCursorBinding {
  void (*beginBusy)();
  void (*endBusy)();
  bool (*waitShowing)();
  void (*showWait)(bool wait);
};
// Binds the cursor for the rest of the run; a binding of nulls unbinds it.
void BindWaitCursor(WaitCursorBinding binding);
