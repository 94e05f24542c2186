#pragma once

#include <QByteArray>

// The Qt platform that Zodara's windows are shown on, chosen before the application object is
// made.
//
// On a Wayland session a client can neither place its own windows nor keep one above the
// others: the windows would not open centred and the exit screen would not stay on top. Through
// XWayland both work as on X11, so on a Wayland session with an X display Zodara asks for the
// X11 platform, with Wayland as the fallback should no X server answer; without an X display it
// asks for Wayland, where the program works as well as the compositor allows. A platform the
// user chose is kept, and anywhere else Qt's own choice stands.

// The environment variables the choice depends on.
struct SessionEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM: the user's own choice
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY: set by the compositor when it runs XWayland

    static SessionEnvironment OfThisProcess();
};

// The value for QT_QPA_PLATFORM, in Qt's form of a list tried in order; empty when Qt's own
// choice (or the user's) stands.
QByteArray PlatformForSession(const SessionEnvironment& environment);

// Sets QT_QPA_PLATFORM for this process when its session calls for a platform, and says
// whether it did.
bool ChoosePlatform();

// Takes the chosen platform out of the environment again once the application object is made:
// the programs Zodara starts, the browser above all, choose their own platform.
void ForgetPlatformChoice(bool chosen);
