#include "app/NoLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// How Qt's X11 platform says that the display did not answer: DISPLAY unset, or naming a
// display that is not there or refuses the user.
constexpr char kX11Category[] = "qt.qpa.xcb";
constexpr char kX11DisplayRefused[] = "could not connect to display";
// How Qt's Wayland platform says that no compositor answered on the display's socket.
constexpr char kWaylandDisplayRefused[] = "Failed to create wl_display";

struct StartUpMessages {
    // One line for each display that did not answer, in the order the platforms were tried.
    QList<QByteArray> refusedDisplays;
    QStringList lines;
};

// Qt's message handler is a plain function, so what it holds lives here.
StartUpMessages& HeldStartUpMessages()
{
    static StartUpMessages held;
    return held;
}

void WriteLine(const QByteArray& text)
{
    const QByteArray line = text + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

QByteArray X11DisplayNotOpened()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return QByteArrayLiteral("zodara: cannot open a display: DISPLAY is not set");
    }
    return "zodara: cannot open display \"" + display + '"';
}

QByteArray WaylandDisplayNotOpened()
{
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        // The Wayland library's own default socket.
        return QByteArrayLiteral(
            "zodara: cannot open Wayland display \"wayland-0\" (WAYLAND_DISPLAY is not set)");
    }
    return "zodara: cannot open Wayland display \"" + display + '"';
}

// A platform that cannot start comes from the user's session, not from a fault of the program:
// status 1 and no core dump. A display that did not answer, X11 or Wayland, is said in one line,
// without Qt's advice to reinstall.
[[noreturn]] void EndFailedStart(const QString& fatalLine)
{
    const StartUpMessages& held = HeldStartUpMessages();
    if (!held.refusedDisplays.isEmpty()) {
        for (const QByteArray& line : held.refusedDisplays) {
            WriteLine(line);
        }
    } else {
        for (const QString& line : held.lines) {
            WriteLine(line.toLocal8Bit());
        }
        WriteLine(fatalLine.toLocal8Bit());
    }
    std::_Exit(1);
}

void HoldStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    if (type == QtFatalMsg) {
        EndFailedStart(line);
    }
    StartUpMessages& held = HeldStartUpMessages();
    if (context.category && std::strcmp(context.category, kX11Category) == 0
        && message.startsWith(QLatin1String(kX11DisplayRefused))) {
        held.refusedDisplays.append(X11DisplayNotOpened());
    } else if (message.startsWith(QLatin1String(kWaylandDisplayRefused))) {
        // Qt gives this one no category of its own.
        held.refusedDisplays.append(WaylandDisplayNotOpened());
    }
    held.lines.append(line);
}

void KeepOnlyFatalMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (QCoreApplication::startingUp()) {
        HoldStartUpMessage(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        return;
    }
    WriteLine(qFormatLogMessage(type, context, message).toLocal8Bit());
}

} // namespace

void WriteNoLog()
{
    qInstallMessageHandler(KeepOnlyFatalMessages);
}
