#pragma once

#include <QColor>
#include <QString>

class QMainWindow;
class QWidget;

// The frame and place of the program's windows: the caption, a title bar with a close button
// only, a size that cannot change, and the middle of the screen.

// Every window's caption: the program's name and version, "Zodara v1.15".
extern const QString kWindowCaption;

// A title bar with the caption and the close button; nothing to minimize or maximize.
inline constexpr Qt::WindowFlags kTitleAndCloseButton =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// A top-level window of a fixed size, with the window menu besides.
inline constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | kTitleAndCloseButton | Qt::WindowSystemMenuHint;

// Sets up one of the program's windows: fixed single border with only a close button,
// the program's caption and icon, and a client area (below the menu bar) of the given size.
// Returns the client area, in which the window's controls are placed.
QWidget* SetUpFixedWindow(QMainWindow* window, const char* name, int clientWidthTwips,
                          int clientHeightTwips, QColor background);

// The same for a window without a menu bar, whose controls are placed in the window itself,
// with the window's own flags (a dialog's, or a window that stays on top).
void SetUpFixedWindow(QWidget* window, const char* name, int widthTwips, int heightTwips,
                      QColor background, Qt::WindowFlags flags);

// Moves a window so that it stands in the middle of its screen.
void CentreOnScreen(QWidget* window);
