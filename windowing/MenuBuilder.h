#pragma once

class QMenuBar;
struct MenuTemplate;
struct WindowImpl;

// Fills a menu bar from a menu template; each item sends WM_COMMAND with its number.
void BuildMenuBar(const MenuTemplate& menu, QMenuBar& menuBar, WindowImpl& impl);
