#include "ProgramEnd.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

QList<QPointer<QWidget>>& LoadedWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool gEnding = false;

} // namespace

void RegisterLoadedWindow(QWidget* window)
{
    LoadedWindows().append(window);
}

bool ProgramEnding()
{
    return gEnding;
}

void EndProgram()
{
    if (gEnding) {
        return;
    }
    gEnding = true;
    // A copy: closing steps may register or discard windows while the walk goes on. A window
    // already gone is passed over; Qt runs no second closing step for a window already closing.
    const QList<QPointer<QWidget>> windows = LoadedWindows();
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->close();
        }
    }
    LoadedWindows().clear();
    QCoreApplication::exit(0);
}
