#include "kit/ProgramIcon.h"

#include <QGuiApplication>

QIcon ProgramIcon()
{
    // Drawn at every size that title bars, task bars and window switchers ask for, so that
    // none of them shows a blown-up small icon. They ask for up to 64 pixels at 100 %, and as
    // many more device pixels on a scaled screen. Every size held is decoded and handed to the
    // window manager with each window, so sizes beyond what the screens can use would only
    // take memory; the installed theme icon serves anything larger. Built once: the windows
    // share its pictures. ZODARA_ICON_SIZES lists the sizes drawn, smallest first.
    static const QIcon icon = [] {
        const qreal largestWanted = 64 * qGuiApp->devicePixelRatio();
        QIcon sizes;
        for (const int size : {ZODARA_ICON_SIZES}) {
            sizes.addFile(QStringLiteral(":/icons/zodara-%1.png").arg(size), QSize(size, size));
            if (size >= largestWanted) {
                break;
            }
        }
        return sizes;
    }();
    return icon;
}
