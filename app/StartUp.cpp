#include "StartUp.h"

#include "Banners.h"
#include "ClosingFlow.h"
#include "EndOnSignal.h"
#include "MessageBoxes.h"
#include "ProgramEnd.h"
#include "RandomGenerator.h"
#include "SingleInstance.h"
#include "UpdateReminder.h"
#include "WindowKit.h"
#include "frmMain.h"

#include <QApplication>

int RunZodara(QApplication& application)
{
    PrepareApplicationLook();
    // Closing the last visible window does not end the program: only EndProgram does.
    application.setQuitOnLastWindowClosed(false);

    EndOnTerminationRequests();

    SingleInstance instance;
    if (instance.Claim() == SingleInstance::Outcome::AlreadyRunning) {
        // The copy already running is left alone; this one ends before touching anything.
        MessageBoxes::Information(nullptr, QStringLiteral("Application is already running"));
        EndProgram();
        return 0;
    }

    SharedRandom::SeedFromClock();
    CheckUpdateReminder();
    // A termination request answered while the reminder's question was open.
    if (ProgramEnding()) {
        return 0;
    }

    ClosingFlow flow;
    frmMain* main = flow.CreateMainWindow();
    CenterOnScreen(main);
    main->show();

    CoBrand_Randomize(main->footerBanners());
    return application.exec();
}
