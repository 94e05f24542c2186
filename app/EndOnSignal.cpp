#include "EndOnSignal.h"

#include "ProgramEnd.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalSockets[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the socket wakes the event loop, which
// ends the program outside the signal handler.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(gSignalSockets[0], &byte, 1);
}

} // namespace

void EndOnTerminationRequests()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalSockets) != 0) {
        return; // without the socket the default signal actions stay in force
    }
    auto* notifier = new QSocketNotifier(gSignalSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        notifier->setEnabled(false);
        EndProgram();
    });

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }

    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, &EndProgram);
}
