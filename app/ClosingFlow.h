#pragma once

#include "frmDisplay.h"
#include "frmExitScreen.h"

#include <QObject>
#include <QPointer>

class frmMain;

// What follows when the user closes a window: closing the main or the reading window shows
// the exit screen (created the first time), and leaving the exit screen ends the program.
class ClosingFlow final : public QObject {
    Q_OBJECT
public:
    // Creates the main window, wired into the flow and registered as loaded.
    frmMain* CreateMainWindow();

    frmExitScreen* exitScreen() const { return exitScreen_; }

private slots:
    void OnReadingShown(frmDisplay* display);
    void ShowExitScreen();

private:
    QPointer<frmExitScreen> exitScreen_;
    QPointer<frmDisplay> wiredDisplay_;
};
