#pragma once

#include "kit/Look.h"

#include <optional>

class QPushButton;

// The windows' push buttons and what Enter and Esc do to them.
//
// Enter and keypad Enter click the push button that has the focus, as Space does, in every
// window; a window may also have a default and cancel button, which Esc clicks at any time and
// Enter wherever the focused control leaves the key unused. Qt does either only in dialogs, and
// only for buttons drawn as default buttons. The keys are taken as they come up from the
// focused control rather than as shortcuts: Qt gives a shortcut its key before a screen reader
// has seen it, and keypad Enter is a screen reader's own command (see
// kit/ScreenReaderKeypadEnter.h for what becomes of it while one runs).

struct ButtonLook {
    QFont font;
    // A face in a colour of its own, with black text; else the desktop's colours.
    std::optional<QColor> background = std::nullopt;
    // Marked as the window's default button while it has the focus, as a desktop marks its
    // standard buttons. Buttons in colours of their own, and buttons that stand for something
    // else than a command (a tick box), keep one look whatever has the focus.
    bool marksFocusAsDefault = false;
};

// A button in the desktop's own colours that, like the desktop's own buttons, is marked as the
// default button while it has the focus.
inline ButtonLook DesktopButton(const QFont& font)
{
    return {font, std::nullopt, true};
}

QPushButton* AddButton(QWidget* parent, const char* name, Twips place, const QString& caption,
                       const ButtonLook& look);

// Makes one of the window's buttons its default and its cancel button.
void MakeDefaultAndCancelButton(QPushButton* button);
