#pragma once

#include "ExitScreen.h"
#include "ReadingWindow.h"

#include <QObject>
#include <QPointer>

class MainWindow;

// What follows when the user closes a window: closing the main or the reading window shows
// the exit screen (created the first time), and leaving the exit screen ends the program.
class ClosingFlow final : public QObject {
    Q_OBJECT
public:
    // Creates the main window, wired into the flow and registered as loaded.
    MainWindow* CreateMainWindow();

    ExitScreen* exitScreen() const { return exitScreen_; }

private slots:
    void OnReadingShown(ReadingWindow* display);
    void ShowExitScreen();

private:
    QPointer<ExitScreen> exitScreen_;
    QPointer<ReadingWindow> wiredDisplay_;
};
