#include "ClosingFlow.h"
#include "ExitScreen.h"
#include "MainWindow.h"
#include "ProgramEnd.h"
#include "ReadingWindow.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestClosingFlow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingMainWindowShowsExitScreen_data();
    void closingMainWindowShowsExitScreen();
    void closingReadingWindowShowsExitScreen_data();
    void closingReadingWindowShowsExitScreen();
    void backNeverShowsExitScreen_data();
    void backNeverShowsExitScreen();
    void readingAfterBackStillLeadsToExitScreen();
    // Ends the program: must stay the last case of this executable.
    void endingBehindTheMainWindowShowsNothing();

private:
    ReadingWindow* RequestReading();
    QList<QWidget*> VisibleWindows() const;

    std::unique_ptr<ClosingFlow> flow_;
    QPointer<MainWindow> main_;
    std::unique_ptr<ShowWatcher> watcher_;
};

void TestClosingFlow::initTestCase()
{
    PrepareTestApplication();
    MainWindow::SetPauseForTesting(std::chrono::milliseconds(1));
}

void TestClosingFlow::init()
{
    QVERIFY(!ProgramEnding());
    watcher_ = std::make_unique<ShowWatcher>();
    flow_ = std::make_unique<ClosingFlow>();
    main_ = flow_->CreateMainWindow();
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void TestClosingFlow::cleanup()
{
    // Taken apart without closing: leaving the exit screen would end the program for every
    // later test of this executable.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget()) {
            windows.append(window);
        }
    }
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->disconnect();
            delete window.data();
        }
    }
    flow_.reset();
    watcher_.reset();
}

ReadingWindow* TestClosingFlow::RequestReading()
{
    main_->findChild<QPlainTextEdit*>(QStringLiteral("txtName"))->setPlainText(QStringLiteral("ANN"));
    QTest::mouseClick(main_->findChild<QPushButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    ReadingWindow* display = nullptr;
    const bool shown = QTest::qWaitFor([&display] {
        display = qobject_cast<ReadingWindow*>(QApplication::activeWindow());
        return display != nullptr;
    });
    return shown ? display : nullptr;
}

QList<QWidget*> TestClosingFlow::VisibleWindows() const
{
    QList<QWidget*> visible;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            visible.append(window);
        }
    }
    return visible;
}

void TestClosingFlow::closingMainWindowShowsExitScreen_data()
{
    QTest::addColumn<bool>("byMenu");

    QTest::newRow("close button") << false;
    QTest::newRow("File, Exit") << true;
}

void TestClosingFlow::closingMainWindowShowsExitScreen()
{
    QFETCH(bool, byMenu);

    if (byMenu) {
        main_->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    } else {
        QVERIFY(main_->close());
    }
    QTRY_VERIFY(!main_);

    QVERIFY(flow_->exitScreen());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{flow_->exitScreen()});
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 1);
    QVERIFY(!ProgramEnding());
}

void TestClosingFlow::closingReadingWindowShowsExitScreen_data()
{
    QTest::addColumn<QString>("means");

    QTest::newRow("close button") << "close";
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Enter away from Back") << "Enter";
    QTest::newRow("File, Exit") << "mnuExit";
}

void TestClosingFlow::closingReadingWindowShowsExitScreen()
{
    QFETCH(QString, means);

    QPointer<ReadingWindow> display = RequestReading();
    QVERIFY(display);
    QVERIFY(!main_->isVisible());

    if (means == QLatin1String("close")) {
        QVERIFY(display->close());
    } else if (means == QLatin1String("cmdExit")) {
        QTest::mouseClick(display->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                          Qt::LeftButton);
    } else if (means == QLatin1String("Esc")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (means == QLatin1String("Enter")) {
        QWidget* picture = display->findChild<QWidget*>(QStringLiteral("picSabian"));
        picture->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), picture);
        QTest::keyClick(picture, Qt::Key_Return);
    } else {
        display->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    }
    QTRY_VERIFY(!display);

    QVERIFY(flow_->exitScreen());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{flow_->exitScreen()});
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 1);
    // The main window stays loaded and hidden behind the exit screen.
    QVERIFY(main_);
    QVERIFY(!main_->isVisible());
    QCOMPARE(watcher_->Count(QStringLiteral("frmMain")), 1);
    QVERIFY(!ProgramEnding());
}

void TestClosingFlow::backNeverShowsExitScreen_data()
{
    QTest::addColumn<bool>("byMenu");

    QTest::newRow("Back button") << false;
    QTest::newRow("File, Back") << true;
}

void TestClosingFlow::backNeverShowsExitScreen()
{
    QFETCH(bool, byMenu);

    QPointer<ReadingWindow> display = RequestReading();
    QVERIFY(display);
    if (byMenu) {
        display->findChild<QAction*>(QStringLiteral("mnuFileBack"))->trigger();
    } else {
        QTest::mouseClick(display->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    }
    QTRY_VERIFY(!display);

    QCOMPARE(VisibleWindows(), QList<QWidget*>{main_.data()});
    QVERIFY(!flow_->exitScreen());
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 0);
}

void TestClosingFlow::readingAfterBackStillLeadsToExitScreen()
{
    QPointer<ReadingWindow> first = RequestReading();
    QVERIFY(first);
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QTRY_VERIFY(!first);

    // Each reading comes in a fresh window, which must be wired into the flow as well.
    QPointer<ReadingWindow> second = RequestReading();
    QVERIFY(second);
    QVERIFY(second->close());
    QTRY_VERIFY(!second);

    QVERIFY(flow_->exitScreen());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{flow_->exitScreen()});
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 1);
    QVERIFY(main_);
}

void TestClosingFlow::endingBehindTheMainWindowShowsNothing()
{
    // The end can also come while the main window is still up (a termination request): its
    // closing step then must not bring the exit screen up.
    EndProgram();
    QVERIFY(ProgramEnding());
    QTRY_VERIFY(!main_);
    QVERIFY(!flow_->exitScreen());
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 0);
    QCOMPARE(VisibleWindows(), QList<QWidget*>());
}

QTEST_MAIN(TestClosingFlow)
#include "test_closing_flow.moc"
