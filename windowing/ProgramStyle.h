#pragma once

class QStyle;

// The application's style with two old-platform habits that Qt's Fusion style lacks: a
// combo box drops its list down below the selection field (not a menu over it), and the
// menus after a menu-bar separator stand at the bar's right end. For the widgets that
// need them; made on first use, with the application running.
QStyle& ProgramStyle();
