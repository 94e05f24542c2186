#pragma once

class QWidget;

// Asks the desktop to leave a window out of its taskbar. On X11 this is the window state
// _NET_WM_STATE_SKIP_TASKBAR, which a window takes before it is first shown: call this before
// showing the window. Elsewhere it does nothing.
void KeepOutOfTaskbar(QWidget* window);
