#pragma once

#include <QDialog>

// The about window: the program's name, what it does, and two links to the maker's site.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    // Opens a fresh about window modally over the window that asked and returns at once; the
    // window goes when it is closed, and says so with `finished`.
    static AboutWindow* Open(QWidget* owner);

    explicit AboutWindow(QWidget* owner);
};
