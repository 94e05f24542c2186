#include "app/EndOnSignal.h"

#include "app/ProgramWindows.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler can reach nothing but plain data: the socket's two ends, made once per
// process, and closed on exec so that a browser the program starts holds neither.
int gSignalSockets[2] = {-1, -1};

bool OpenSignalSockets()
{
    static const bool open =
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalSockets) == 0;
    return open;
}

// A signal ignored when the program started was meant to be: `nohup zodara &` must outlive
// its terminal.
bool StartedIgnoring(int signal)
{
    struct sigaction inherited = {};
    return ::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN;
}

// Only async-signal-safe work here: one byte into the socket wakes the event loop, which
// ends the program outside the signal handler.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(gSignalSockets[0], &byte, 1);
}

void EndOnSignals(ProgramWindows& program)
{
    if (!OpenSignalSockets()) {
        return; // without the socket the default signal actions stay in force
    }
    auto* notifier = new QSocketNotifier(gSignalSockets[1], QSocketNotifier::Read, &program);
    QObject::connect(notifier, &QSocketNotifier::activated, &program, [notifier, &program] {
        notifier->setEnabled(false);
        program.EndProgram();
    });

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (!StartedIgnoring(signal)) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

} // namespace

void EndOnTerminationRequests(ProgramWindows& program)
{
    EndOnSignals(program);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &program,
                     &ProgramWindows::EndProgram);
}
