#include "ClosingFlow.h"
#include "ExitScreen.h"
#include "MainWindow.h"
#include "ProgramEnd.h"
#include "ReadingWindow.h"
#include "TestSupport.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The end of the program can come only once per process, so this executable holds a single
// run from the main window to the end.
class TestProgramEnd final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exitClosesEveryWindowAndEndsTheLoop();
};

void TestProgramEnd::initTestCase()
{
    PrepareTestApplication();
    MainWindow::SetPauseForTesting(std::chrono::milliseconds(1));
}

void TestProgramEnd::exitClosesEveryWindowAndEndsTheLoop()
{
    ClosingFlow flow;
    QPointer<MainWindow> main = flow.CreateMainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // A reading, closed: the exit screen comes up and the main window stays loaded, hidden.
    main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"))->setPlainText(QStringLiteral("ANN"));
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    QPointer<ReadingWindow> display;
    QTRY_VERIFY((display = qobject_cast<ReadingWindow*>(QApplication::activeWindow())) != nullptr);
    QVERIFY(display->close());
    QTRY_VERIFY(!display);
    QPointer<ExitScreen> exitScreen = flow.exitScreen();
    QVERIFY(exitScreen);
    QVERIFY(exitScreen->isVisible());
    QVERIFY(main);
    QVERIFY(main->isHidden());
    QVERIFY(!ProgramEnding());

    QSignalSpy mainClosing(main.data(), &MainWindow::unloading);
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    ShowWatcher watcher;
    QTimer::singleShot(0, exitScreen, [exitScreen] {
        QTest::mouseClick(exitScreen->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
    });
    // Should the end never ask the loop to stop, this one does, with a status to tell.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    const int status = QCoreApplication::exec();
    guard.stop();

    QCOMPARE(status, 0);
    QCOMPARE(aboutToQuit.count(), 1);
    QVERIFY(ProgramEnding());
    // Nothing came up while the program ended, and every window is gone, the hidden main
    // window included, its closing step run once.
    QCOMPARE(watcher.shown, QStringList());
    QCOMPARE(mainClosing.count(), 1);
    QTRY_VERIFY(!main);
    QTRY_VERIFY(!exitScreen);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

QTEST_MAIN(TestProgramEnd)
#include "test_program_end.moc"
