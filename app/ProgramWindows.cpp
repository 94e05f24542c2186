#include "app/ProgramWindows.h"

#include "kit/FixedWindow.h"
#include "windows/ExitScreen.h"
#include "windows/ReadingWindow.h"

#include <QCoreApplication>

#include <utility>

ProgramWindows::ProgramWindows(RandomSource random, std::chrono::milliseconds pleaseWaitPause)
    : random_(std::move(random)), pleaseWaitPause_(pleaseWaitPause)
{}

ProgramWindows::~ProgramWindows()
{
    // Guarded: deleting one window may take another with it.
    const QList<QPointer<QWidget>> windows(open_.cbegin(), open_.cend());
    for (const QPointer<QWidget>& window : windows) {
        delete window.data();
    }
}

void ProgramWindows::AddToOpenWindows(QWidget* window)
{
    open_.append(window);
    connect(window, &QObject::destroyed, this, [this, window] { open_.removeOne(window); });
}

MainWindow* ProgramWindows::ShowMainWindow()
{
    main_ = new MainWindow(random_, pleaseWaitPause_);
    AddToOpenWindows(main_);
    connect(main_, &MainWindow::unloading, this, &ProgramWindows::ShowExitScreen);
    connect(main_, &MainWindow::readingReady, this, &ProgramWindows::ShowReading);
    CentreOnScreen(main_);
    main_->show();
    return main_;
}

void ProgramWindows::ShowReading(const Reading& reading)
{
    // Made and named as it comes on the screen: a screen reader learns a window's controls as
    // they are shown, and would take those of a window made ahead, out of sight, as hidden.
    reading_ = new ReadingWindow;
    AddToOpenWindows(reading_);
    connect(reading_, &ReadingWindow::backRequested, this, &ProgramWindows::ReturnToMainWindow);
    connect(reading_, &ReadingWindow::unloading, this, &ProgramWindows::ShowExitScreen);
    reading_->ShowReading(reading);
    reading_->ShowCentred();
    main_->hide();
}

void ProgramWindows::ReturnToMainWindow()
{
    // The main window is shown and takes the focus before the reading window goes: were the
    // reading window to go first, for a moment no window of the program would be active, and
    // the desktop (with a screen reader's timing) could leave the focus nowhere.
    main_->ReturnFromReading();
    // Every reading comes in a fresh window.
    open_.removeOne(reading_);
    reading_->Discard();
    reading_.clear();
}

void ProgramWindows::ShowExitScreen()
{
    // Inside EndProgram the exit screen is already shown or closing: nothing comes up.
    if (ending_) {
        return;
    }
    if (!exitScreen_) {
        exitScreen_ = new ExitScreen(random_);
        AddToOpenWindows(exitScreen_);
        connect(exitScreen_, &ExitScreen::endRequested, this, &ProgramWindows::EndProgram);
        CentreOnScreen(exitScreen_);
    }
    exitScreen_->show();
    exitScreen_->raise();
    exitScreen_->activateWindow();
}

void ProgramWindows::EndProgram()
{
    if (ending_) {
        return;
    }
    ending_ = true;
    // A copy, and guarded: a closing step may discard windows while the walk goes on. Qt runs
    // no second closing step for a window already closing.
    const QList<QPointer<QWidget>> windows(open_.cbegin(), open_.cend());
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->close();
        }
    }
    QCoreApplication::exit(0);
}
