#include "app/WaylandEnd.h"

#include <QGuiApplication>

#include <cstdlib>

void EndNowOnNativeWayland(int status)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::_Exit(status);
    }
}
