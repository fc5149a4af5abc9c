#pragma once

// The mouse pointer shape the program shows over its windows.
enum class CursorShape { Arrow, Wait };

CursorShape CurrentCursor();
void SetCurrentCursor(CursorShape shape);
