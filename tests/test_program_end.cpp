#include "TestSupport.h"
#include "app/ProgramWindows.h"
#include "windows/ExitScreen.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A run from the main window to the end of the program.
class TestProgramEnd final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exitClosesEveryWindowAndEndsTheLoop();
};

void TestProgramEnd::initTestCase()
{
    PrepareTestApplication();
}

void TestProgramEnd::exitClosesEveryWindowAndEndsTheLoop()
{
    ProgramWindows program(FixedDraw(0.0f), std::chrono::milliseconds(1));
    QPointer<MainWindow> main = program.ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // A reading, closed: the exit screen comes up and the main window stays loaded, hidden.
    main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"))
        ->setPlainText(QStringLiteral("ANN"));
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    QPointer<ReadingWindow> display;
    QTRY_VERIFY((display = qobject_cast<ReadingWindow*>(QApplication::activeWindow())) != nullptr);
    QVERIFY(display->close());
    QTRY_VERIFY(!display);
    QPointer<ExitScreen> exitScreen =
        qobject_cast<ExitScreen*>(FindWindow(QStringLiteral("frmExitScreen")));
    QVERIFY(exitScreen);
    QVERIFY(exitScreen->isVisible());
    QVERIFY(main);
    QVERIFY(main->isHidden());
    QVERIFY(!program.ending());

    QSignalSpy mainClosing(main.data(), &MainWindow::unloading);
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    ShowWatcher watcher;
    const int status = RunEventLoop([exitScreen] {
        QTest::mouseClick(exitScreen->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
    });

    QCOMPARE(status, 0);
    QCOMPARE(aboutToQuit.count(), 1);
    QVERIFY(program.ending());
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
