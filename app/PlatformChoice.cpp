#include "app/PlatformChoice.h"

#include <QtGlobal>

SessionEnvironment SessionEnvironment::OfThisProcess()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

QByteArray PlatformForSession(const SessionEnvironment& environment)
{
    if (!environment.qpaPlatform.isEmpty()) {
        return {};
    }
    const bool wayland =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (!wayland) {
        return {};
    }
    return environment.x11Display.isEmpty() ? QByteArrayLiteral("wayland")
                                            : QByteArrayLiteral("xcb;wayland");
}

bool ChoosePlatform()
{
    const QByteArray platform = PlatformForSession(SessionEnvironment::OfThisProcess());
    if (platform.isEmpty()) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", platform);
    return true;
}

void ForgetPlatformChoice(bool chosen)
{
    if (chosen) {
        qunsetenv("QT_QPA_PLATFORM");
    }
}
