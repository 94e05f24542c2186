#pragma once

#include <QAccessible>

class QLineEdit;
class QWidget;

// Tells assistive technology what a widget is when Qt cannot tell from its class: a plain
// widget that is a window, a frame that is a notice. Set first: giving the widget an
// accessible name or description fixes what it is.
void ExposeAs(QWidget* widget, QAccessible::Role role);

// Exposes a line box so that a screen reader reads its text whole. Qt's own account of a line
// box gives every character a run of text attributes of no length, and Orca, which builds the
// line it speaks from those runs, leaves out the last character. Set before the box's text.
void ExposeWholeLine(QLineEdit* box);
