#pragma once

#include "ClosingFlow.h"
#include "SingleInstance.h"

class QApplication;
class MainWindow;

// The start-up sequence, in its order: the single-instance rule, seeding the shared random
// generator, the update reminder, the main window, and the choice of its footer banner.
// The object lives as long as the program: it holds the single-instance lock and the flow
// that follows when windows close.
class StartUp final {
public:
    // False when the program is to end at once: another copy runs (the user has been told),
    // or the system asked the program to stop while start-up waited for an answer.
    bool Run();

    MainWindow* mainWindow() const { return main_; }

private:
    SingleInstance instance_;
    ClosingFlow flow_;
    MainWindow* main_ = nullptr;
};

// Runs the program from start to end. Returns the process's exit status.
int RunZodara(QApplication& application);
