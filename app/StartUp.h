#pragma once

#include "app/ProgramWindows.h"
#include "app/SingleInstance.h"
#include "app/UpdateReminder.h"

class QApplication;

// The start-up sequence, in its order: the single-instance rule, the update reminder and the
// main window.
// The object lives as long as the program: it holds the single-instance lock and the
// program's windows, with the program's end.
class StartUp final {
public:
    // The windows draw from the random source; the update reminder takes today's date from the
    // given clock.
    explicit StartUp(RandomSource random, ReminderClock today = QDate::currentDate);

    // False when the program is to end at once: another copy runs (the user has been told),
    // or the system asked the program to stop while start-up waited for an answer.
    bool Run();

private:
    ReminderClock today_;
    SingleInstance instance_;
    ProgramWindows windows_;
};

// Runs the program from start to end. Returns the process's exit status.
int RunZodara(QApplication& application);
