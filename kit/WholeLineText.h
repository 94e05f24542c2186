#pragma once

class QLineEdit;

// Exposes a line box so that a screen reader reads its text whole. Qt's own account of a line
// box gives every character a run of text attributes of no length, and Orca, which builds the
// line it speaks from those runs, leaves out the last character. This account gives the whole
// text one run, and reads, selects and edits it through the box's public calls. Set before the
// box's text.
void ExposeWholeLine(QLineEdit* box);
