#pragma once

class QAbstractScrollArea;

// The application-wide style every window expects: one style that honours the windows'
// colours and draws scroll bars from whole device pixels, the default font, the program's
// icon, and a ring around whatever control has the keyboard focus (see FocusRing.h).
void PrepareApplicationStyle();

// Gives a text box's scroll bars the colours of the standard light scheme, whatever the desktop's
// scheme and whichever way it reaches the program (KDE's settings, GTK's theme): the boxes have
// faces in fixed colours of their own, which a dark desktop's bar would not suit, and the frame
// around a box would leave white arrows on a pale face.
void ShowLightScrollBars(QAbstractScrollArea* box);
