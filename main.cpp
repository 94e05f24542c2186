#include "app/CommandLine.h"
#include "app/NoLog.h"
#include "app/PlatformChoice.h"
#include "app/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    WriteNoLog();
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv)) {
        return *answered;
    }
    // Qt sees only the program's own name: its own options (-platform, -style...) would change
    // what the program's windows are.
    int qtArgc = argc > 0 ? 1 : 0;
    const bool platformChosen = ChoosePlatform();
    QApplication application(qtArgc, argv);
    ForgetPlatformChoice(platformChosen);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZODARA_APP_ID));
    return RunZodara(application);
}
