#pragma once

#include "windows/MainWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>

class ExitScreen;
class QWidget;
class ReadingWindow;

// The program's windows and its end. This object creates, shows and discards the main window,
// the reading windows and the exit screen, and knows which of them are open: closing the main
// or the reading window brings up the exit screen, and leaving the exit screen ends the
// program, which closes every window still open.
class ProgramWindows final : public QObject {
    Q_OBJECT
public:
    // The windows draw from the random source. The main window's "Please Wait" lasts the given
    // time.
    explicit ProgramWindows(
        RandomSource random,
        std::chrono::milliseconds pleaseWaitPause = MainWindow::kPleaseWaitPause);
    // Windows still open go with this object.
    ~ProgramWindows() override;

    // Creates the main window and shows it centred on the screen.
    MainWindow* ShowMainWindow();

    // The only way the program ends: closes every open window once, in the order they were
    // created (each runs its closing step, at most once), then ends the event loop with status
    // 0. A closing step that asks for the end again while it runs changes nothing.
    void EndProgram();

    // True from the moment EndProgram starts: no window may come up any more.
    bool ending() const { return ending_; }

private:
    // Counts the window among the open ones until it is discarded or destroyed.
    void AddToOpenWindows(QWidget* window);
    void ShowReading(const Reading& reading);
    void ReturnToMainWindow();
    void ShowExitScreen();

    RandomSource random_;
    std::chrono::milliseconds pleaseWaitPause_;
    // In the order they were created.
    QList<QWidget*> open_;
    QPointer<MainWindow> main_;
    // Shown in the main window's place from the end of the pause until Back.
    QPointer<ReadingWindow> reading_;
    QPointer<ExitScreen> exitScreen_;
    bool ending_ = false;
};
