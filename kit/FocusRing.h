#pragma once

class QWidget;

// Puts the program's one focus ring around the control that has just taken the keyboard focus:
// two pixels wide, just outside the control, in black or white, whichever stands out more from
// what lies around it (at least 4.5 to 1 on any colour). The ring shows whatever moved the
// focus there, so the control that has the focus when a window opens is marked as well.
void RingTheFocus(QWidget* focused);
