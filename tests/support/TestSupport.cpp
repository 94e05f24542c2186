#include "TestSupport.h"

#include "engine/Reading.h"
#include "kit/ApplicationStyle.h"
#include "kit/ScreenReaderKeypadEnter.h"
#include "web/WebPages.h"
#include "windows/AboutWindow.h"
#include "windows/ExitScreen.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

AddressRecorder::AddressRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "record");
}

AddressRecorder::~AddressRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void AddressRecorder::record(const QUrl& url)
{
    addresses.append(url.toEncoded());
}

TemporarySettings::TemporarySettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
}

TemporarySettings::~TemporarySettings()
{
    // QTemporaryDir removes only a folder: the file that blocks it is removed here.
    QFile::remove(folder());
}

QString TemporarySettings::file() const
{
    return dir_.filePath(QCoreApplication::applicationName() + QStringLiteral(".conf"));
}

bool TemporarySettings::BlockFolder() const
{
    return QDir(folder()).removeRecursively() && WriteFileBytes(folder(), "not a folder");
}

ShowWatcher::ShowWatcher()
{
    qApp->installEventFilter(this);
}

ShowWatcher::~ShowWatcher()
{
    qApp->removeEventFilter(this);
}

bool ShowWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        shown.append(watched->objectName());
    }
    return false;
}

void PrepareTestApplication()
{
    PrepareApplicationStyle();
    LeaveKeypadEnterToScreenReaders();
    qApp->setQuitOnLastWindowClosed(false);
}

QByteArray ExpectedPageAddress(const QByteArray& key)
{
    return ProductFolderAddress() + "ssd.php?page=" + key;
}

void AddHelpAndDonateMenuRows()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("online help") << "mnuOnline" << ExpectedPageAddress("help-web-page");
    QTest::newRow("visit us online") << "mnuVisit" << ExpectedPageAddress("home-page");
    QTest::newRow("check for update") << "mnuUpdate" << ExpectedPageAddress("download-web-page");
    QTest::newRow("donate") << "mnuDonate" << ExpectedPageAddress("donate");
}

RandomSource FixedDraw(float draw)
{
    return [draw] { return draw; };
}

QWidget* OpenShownWindow(const QString& which, const RandomSource& random)
{
    QWidget* window = nullptr;
    if (which == QLatin1String("main")) {
        window = new MainWindow(random);
        window->show();
    } else if (which == QLatin1String("reading")) {
        auto* display = new ReadingWindow;
        display->ShowReading(MakeReading(44, random));
        display->ShowCentred();
        window = display;
    } else if (which == QLatin1String("about")) {
        window = new AboutWindow(nullptr);
        window->show();
    } else {
        window = new ExitScreen(random);
        window->show();
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("the %s window was not shown", qPrintable(which));
    }
    return window;
}

QWidget* FindWindow(const QString& objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == objectName) {
            return window;
        }
    }
    return nullptr;
}

int RunEventLoop(const std::function<void()>& step)
{
    QTimer::singleShot(0, qApp, step);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    return QCoreApplication::exec();
}

void DeliverPendingEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool DeleteAllWindows()
{
    // Weak pointers: a menu or dialog goes with the window that owns it.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows) {
        delete window.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().isEmpty();
}

QStringList MenuBarLines(const QMenuBar* bar)
{
    QStringList lines;
    for (const QAction* top : bar->actions()) {
        const QMenu* menu = top->menu();
        if (!menu) {
            lines << top->objectName() + QLatin1Char('=') + top->text();
            continue;
        }
        lines << menu->objectName() + QLatin1Char('=') + menu->title();
        for (const QAction* item : menu->actions()) {
            lines << QStringLiteral("  ") + item->objectName() + QLatin1Char('=')
                    + (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
    }
    return lines;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}
