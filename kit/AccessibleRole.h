#pragma once

#include <QAccessible>

class QWidget;

// Tells assistive technology what a widget is when Qt cannot tell from its class: a plain
// widget that is a window, a frame that is a notice. Set first: giving the widget an
// accessible name or description fixes what it is.
void ExposeAs(QWidget* widget, QAccessible::Role role);
