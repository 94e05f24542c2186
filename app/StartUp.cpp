#include "app/StartUp.h"

#include "app/EndOnSignal.h"
#include "app/UpdateReminder.h"
#include "app/WaylandEnd.h"
#include "engine/RandomSource.h"
#include "kit/ApplicationStyle.h"
#include "kit/MessageBoxes.h"
#include "kit/ScreenReaderKeypadEnter.h"

#include <QApplication>

#include <utility>

StartUp::StartUp(RandomSource random, ReminderClock today)
    : today_(std::move(today)), windows_(std::move(random))
{}

bool StartUp::Run()
{
    // From the first moment: the system may ask the program to stop while a box below is open.
    EndOnTerminationRequests(windows_);

    if (instance_.Claim() == SingleInstance::Outcome::AlreadyRunning) {
        // The copy already running is left alone; this one ends before touching anything.
        MessageBoxes::Information(nullptr, QStringLiteral("Application is already running"));
        windows_.EndProgram();
        return false;
    }

    CheckUpdateReminder([this] { return windows_.ending(); }, today_);
    // A termination request answered while the reminder's question was open.
    if (windows_.ending()) {
        return false;
    }

    windows_.ShowMainWindow();
    return true;
}

int RunZodara(QApplication& application)
{
    PrepareApplicationStyle();
    LeaveKeypadEnterToScreenReaders();
    // Closing the last visible window does not end the program: only EndProgram does.
    application.setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        StartUp startUp(ClockSeededRandomSource());
        if (startUp.Run()) {
            status = application.exec();
        }
    }
    EndNowOnNativeWayland(status);
    return status;
}
