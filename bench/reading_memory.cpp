// Memory after one reading and after many: the main window of the program asks for a reading,
// the reading window comes up and is painted, Back returns, and so on, all in this one process
// on the real display. The pause is cut to nothing so that 1,000 readings take a minute or two,
// not an hour; everything else is the program's own code.
// Prints "readings N rss_kib" after the 1st, 40th, 300th and 1,000th reading, and after the last.
// Usage: reading_memory [READINGS]   (default 1000)
#include "app/ProgramWindows.h"
#include "kit/ApplicationStyle.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

long ResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

ReadingWindow* VisibleReadingWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* display = qobject_cast<ReadingWindow*>(window); display && display->isVisible()) {
            return display;
        }
    }
    return nullptr;
}

// One reading: asked for, shown and painted, then Back.
bool OneReading(MainWindow& main)
{
    main.RequestReading();
    ReadingWindow* display = nullptr;
    const bool shown = QTest::qWaitFor([&display] { return (display = VisibleReadingWindow()); })
        && QTest::qWaitForWindowExposed(display);
    if (!shown) {
        return false;
    }
    QTest::qWait(1);
    display->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    return QTest::qWaitForWindowExposed(&main);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int readings = argc > 1 ? std::atoi(argv[1]) : 1000;
    PrepareApplicationStyle();
    application.setQuitOnLastWindowClosed(false);
    ProgramWindows windows(ClockSeededRandomSource(), std::chrono::milliseconds(0));
    MainWindow& main = *windows.ShowMainWindow();
    if (!QTest::qWaitForWindowExposed(&main)) {
        std::fprintf(stderr, "the main window did not come up\n");
        return 1;
    }
    main.findChild<QPlainTextEdit*>(QStringLiteral("txtName"))
        ->setPlainText(QStringLiteral("JOHN"));
    for (int reading = 1; reading <= readings; ++reading) {
        if (!OneReading(main)) {
            std::fprintf(stderr, "reading %d did not come up\n", reading);
            return 1;
        }
        if (reading == 1 || reading == 40 || reading == 300 || reading == 1000
            || reading == readings) {
            std::printf("readings %d %ld\n", reading, ResidentKib());
        }
    }
    return 0;
}
