#include "ClosingFlow.h"

#include "ExitScreen.h"
#include "FixedWindow.h"
#include "MainWindow.h"
#include "ProgramEnd.h"
#include "ReadingWindow.h"

MainWindow* ClosingFlow::CreateMainWindow()
{
    auto* main = new MainWindow;
    RegisterLoadedWindow(main);
    connect(main, &MainWindow::unloading, this, &ClosingFlow::ShowExitScreen);
    connect(main, &MainWindow::readingShown, this, &ClosingFlow::OnReadingShown);
    return main;
}

void ClosingFlow::OnReadingShown(ReadingWindow* display)
{
    // Every reading gets a fresh window; register and wire each one once.
    if (display == wiredDisplay_) {
        return;
    }
    wiredDisplay_ = display;
    RegisterLoadedWindow(display);
    connect(display, &ReadingWindow::unloading, this, &ClosingFlow::ShowExitScreen);
}

void ClosingFlow::ShowExitScreen()
{
    // Inside EndProgram the exit screen is already shown or closing: nothing comes up.
    if (ProgramEnding()) {
        return;
    }
    if (!exitScreen_) {
        exitScreen_ = new ExitScreen;
        RegisterLoadedWindow(exitScreen_);
        connect(exitScreen_, &ExitScreen::endRequested, this, &EndProgram);
        CentreOnScreen(exitScreen_);
    }
    exitScreen_->show();
    exitScreen_->raise();
    exitScreen_->activateWindow();
}
