#include "ClosingFlow.h"

#include "ProgramEnd.h"
#include "frmDisplay.h"
#include "frmExitScreen.h"
#include "frmMain.h"
#include "WindowKit.h"

frmMain* ClosingFlow::CreateMainWindow()
{
    auto* main = new frmMain;
    RegisterLoadedWindow(main);
    connect(main, &frmMain::unloading, this, &ClosingFlow::ShowExitScreen);
    connect(main, &frmMain::readingShown, this, &ClosingFlow::OnReadingShown);
    return main;
}

void ClosingFlow::OnReadingShown(frmDisplay* display)
{
    // Every reading gets a fresh window; register and wire each one once.
    if (display == wiredDisplay_) {
        return;
    }
    wiredDisplay_ = display;
    RegisterLoadedWindow(display);
    connect(display, &frmDisplay::unloading, this, &ClosingFlow::ShowExitScreen);
}

void ClosingFlow::ShowExitScreen()
{
    // Inside EndProgram the exit screen is already shown or closing: nothing comes up.
    if (ProgramEnding()) {
        return;
    }
    if (!exitScreen_) {
        exitScreen_ = new frmExitScreen;
        RegisterLoadedWindow(exitScreen_);
        connect(exitScreen_, &frmExitScreen::endRequested, this, &EndProgram);
        CenterOnScreen(exitScreen_);
    }
    exitScreen_->show();
    exitScreen_->raise();
    exitScreen_->activateWindow();
}
