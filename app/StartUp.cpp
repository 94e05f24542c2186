#include "StartUp.h"

#include "ApplicationLook.h"
#include "Banners.h"
#include "EndOnSignal.h"
#include "FixedWindow.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ProgramEnd.h"
#include "RandomGenerator.h"
#include "UpdateReminder.h"

#include <QApplication>

bool StartUp::Run()
{
    if (instance_.Claim() == SingleInstance::Outcome::AlreadyRunning) {
        // The copy already running is left alone; this one ends before touching anything.
        MessageBoxes::Information(nullptr, QStringLiteral("Application is already running"));
        EndProgram();
        return false;
    }

    SharedRandom::SeedFromClock();
    CheckUpdateReminder();
    // A termination request answered while the reminder's question was open.
    if (ProgramEnding()) {
        return false;
    }

    main_ = flow_.CreateMainWindow();
    CentreOnScreen(main_);
    main_->show();

    CoBrand_Randomize(main_->footerBanners());
    return true;
}

int RunZodara(QApplication& application)
{
    PrepareApplicationLook();
    // Closing the last visible window does not end the program: only EndProgram does.
    application.setQuitOnLastWindowClosed(false);
    EndOnTerminationRequests();

    StartUp startUp;
    if (!startUp.Run()) {
        return 0;
    }
    return application.exec();
}
