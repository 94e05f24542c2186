#pragma once

class QAbstractScrollArea;

// The application-wide style every window expects: one style that honours the windows'
// colours and draws scroll bars from whole device pixels, the default font, the program's
// icon, and a ring around whatever control has the keyboard focus (see FocusRing.h).
void PrepareApplicationStyle();

// Gives a text box's scroll bars the desktop's own colours. They would otherwise take those of
// the frame around the box, and white text on a black frame leaves white arrows on a pale face.
void ShowDesktopScrollBars(QAbstractScrollArea* box);
