#include "kit/FixedWindow.h"

#include "kit/Look.h"
#include "kit/ProgramIcon.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

// The version is the project's own, as the build names it.
const QString kWindowCaption = QStringLiteral("Zodara v" ZODARA_VERSION);

namespace {

void NameWindow(QWidget* window, const char* name, Qt::WindowFlags flags)
{
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(kWindowCaption);
    window->setWindowIcon(ProgramIcon());
    window->setWindowFlags(flags);
}

} // namespace

QWidget* SetUpFixedWindow(QMainWindow* window, const char* name, int clientWidthTwips,
                          int clientHeightTwips, QColor background)
{
    NameWindow(window, name, kFixedWindowFlags);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(Twips::ToPixels(clientWidthTwips), Twips::ToPixels(clientHeightTwips));
    SetColours(client, {{QPalette::Window, background}});
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    // The window takes exactly the menu bar plus the client area and cannot be resized.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

void SetUpFixedWindow(QWidget* window, const char* name, int widthTwips, int heightTwips,
                      QColor background, Qt::WindowFlags flags)
{
    NameWindow(window, name, flags);
    window->setFixedSize(Twips::ToPixels(widthTwips), Twips::ToPixels(heightTwips));
    SetColours(window, {{QPalette::Window, background}});
    window->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
