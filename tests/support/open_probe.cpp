// Hands one address to the browser as the program does, after the program's rule on messages
// (WriteNoLog), and ends. Arguments: the address, then "qt-default" to leave Qt's messages as
// they are, or "fatal" to end with a fatal message after opening the address.
#include "app/NoLog.h"
#include "web/WebPages.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    const QByteArray address = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QByteArray how = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (how != "qt-default") {
        WriteNoLog();
    }
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    OpenAddress(address);
    if (how == "fatal") {
        qFatal("the probe stops here");
    }
    return 0;
}
