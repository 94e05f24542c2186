#include "TestSupport.h"
#include "app/ProgramWindows.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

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
    void endingBehindTheMainWindowShowsNothing();
    void endingWhileTheAboutWindowWaitsDropsTheReading();

private:
    ReadingWindow* RequestReading();
    QList<QWidget*> VisibleWindows() const;
    static QWidget* ExitScreenWindow() { return FindWindow(QStringLiteral("frmExitScreen")); }

    std::unique_ptr<ProgramWindows> program_;
    QPointer<MainWindow> main_;
    std::unique_ptr<ShowWatcher> watcher_;
};

void TestClosingFlow::initTestCase()
{
    PrepareTestApplication();
}

void TestClosingFlow::init()
{
    watcher_ = std::make_unique<ShowWatcher>();
    program_ = std::make_unique<ProgramWindows>(FixedDraw(0.0f), std::chrono::milliseconds(1));
    QVERIFY(!program_->ending());
    main_ = program_->ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void TestClosingFlow::cleanup()
{
    program_.reset();
    QVERIFY(DeleteAllWindows());
    watcher_.reset();
}

ReadingWindow* TestClosingFlow::RequestReading()
{
    main_->findChild<QPlainTextEdit*>(QStringLiteral("txtName"))
        ->setPlainText(QStringLiteral("ANN"));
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

    QVERIFY(ExitScreenWindow());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{ExitScreenWindow()});
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 1);
    QVERIFY(!program_->ending());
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

    QVERIFY(ExitScreenWindow());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{ExitScreenWindow()});
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 1);
    // The main window stays loaded and hidden behind the exit screen.
    QVERIFY(main_);
    QVERIFY(!main_->isVisible());
    QCOMPARE(watcher_->Count(QStringLiteral("frmMain")), 1);
    QVERIFY(!program_->ending());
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
    QVERIFY(!ExitScreenWindow());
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

    QVERIFY(ExitScreenWindow());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{ExitScreenWindow()});
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 1);
    QVERIFY(main_);
}

void TestClosingFlow::endingBehindTheMainWindowShowsNothing()
{
    // The end can also come while the main window is still up (a termination request): its
    // closing step then must not bring the exit screen up.
    QCOMPARE(RunEventLoop([this] { program_->EndProgram(); }), 0);
    QVERIFY(program_->ending());
    QTRY_VERIFY(!main_);
    QVERIFY(!ExitScreenWindow());
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 0);
    QCOMPARE(VisibleWindows(), QList<QWidget*>());
}

void TestClosingFlow::endingWhileTheAboutWindowWaitsDropsTheReading()
{
    program_ = std::make_unique<ProgramWindows>(FixedDraw(0.0f), std::chrono::milliseconds(100));
    main_ = program_->ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    main_->findChild<QPlainTextEdit*>(QStringLiteral("txtName"))
        ->setPlainText(QStringLiteral("ANN"));
    main_->RequestReading();
    main_->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QPointer<QWidget> about = QApplication::activeModalWidget();
    QVERIFY(about);

    // The pause runs out behind the about window, then the program ends.
    const auto* pause = main_->findChild<QTimer*>(QStringLiteral("pleaseWaitPause"));
    QVERIFY(pause);
    QTRY_VERIFY(!pause->isActive());
    DeliverPendingEvents();
    QCOMPARE(RunEventLoop([this] { program_->EndProgram(); }), 0);

    QTRY_VERIFY(!main_);
    QTRY_VERIFY(!about);
    DeliverPendingEvents();
    QCOMPARE(watcher_->Count(QStringLiteral("frmDisplay")), 0);
    QCOMPARE(watcher_->Count(QStringLiteral("frmExitScreen")), 0);
    QCOMPARE(VisibleWindows(), QList<QWidget*>());
}

QTEST_MAIN(TestClosingFlow)
#include "test_closing_flow.moc"
