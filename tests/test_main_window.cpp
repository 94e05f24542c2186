// The main window: its layout, the text box, the request for a reading with its checks and
// pause, the swap with the reading window and back, and the menus.

#include "TestSupport.h"

#include "app/ProgramWindows.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString kEmptyText = QStringLiteral("Please Enter Your Problem or Name !");
const QString kNoCapitals =
    QStringLiteral("Please Enter Your Problem or Name in Capital Letters !");

QList<ReadingWindow*> ReadingWindows()
{
    QList<ReadingWindow*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* display = qobject_cast<ReadingWindow*>(window)) {
            found.append(display);
        }
    }
    return found;
}

ReadingWindow* VisibleReadingWindow()
{
    for (ReadingWindow* display : ReadingWindows()) {
        if (display->isVisible()) {
            return display;
        }
    }
    return nullptr;
}

// Calls a function whenever an object receives an event of one type.
class EventWatcher final : public QObject {
public:
    EventWatcher(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) {
            seen_();
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

} // namespace

class TestMainWindow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void clientAreaIsFixed();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void everyControlExistsInItsContainer_data();
    void everyControlExistsInItsContainer();

    void welcomeAndIntroductionAreTheWindowsDescription();
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void pastedTextKeepsItsCase();
    void altCombinationsTypeNothing_data();
    void altCombinationsTypeNothing();
    void enterStartsANewLineAndNoReading();

    void refusedRequestLeavesTheWindowReady_data();
    void refusedRequestLeavesTheWindowReady();
    void requestShowsPleaseWaitThenTheReading();
    void enterOnTheFocusedButtonRequestsAReading_data();
    void enterOnTheFocusedButtonRequestsAReading();
    void everyWayOfAskingLeavesTheFocusInTheTextBox_data();
    void everyWayOfAskingLeavesTheFocusInTheTextBox();
    void secondRequestDuringThePauseIsIgnored();
    void closingDuringThePauseDropsTheReading_data();
    void closingDuringThePauseDropsTheReading();
    void backRestoresTheWindowAndANewReadingGetsAFreshWindow();
    void backGivesTheFocusToTheTextBoxBeforeTheReadingGoes_data();
    void backGivesTheFocusToTheTextBoxBeforeTheReadingGoes();
    void aboutOpenDuringThePauseHoldsBackTheSwap();

    void menusHoldTheirItemsInOrder();
    void menuItemsOpenTheirPages_data();
    void menuItemsOpenTheirPages();

private:
    // The main window as the program shows it, with the program's other windows to follow.
    MainWindow* OpenMainWindow(std::chrono::milliseconds pleaseWaitPause = 20ms);
    void Request(MainWindow* main);

    std::unique_ptr<ProgramWindows> program_;
};

void TestMainWindow::initTestCase()
{
    PrepareTestApplication();
}

void TestMainWindow::cleanup()
{
    program_.reset();
    QVERIFY(DeleteAllWindows());
}

MainWindow* TestMainWindow::OpenMainWindow(std::chrono::milliseconds pleaseWaitPause)
{
    program_ = std::make_unique<ProgramWindows>(FixedDraw(0.0f), pleaseWaitPause);
    MainWindow* main = program_->ShowMainWindow();
    if (!QTest::qWaitForWindowActive(main)) {
        qWarning("the main window did not become active");
    }
    return main;
}

void TestMainWindow::Request(MainWindow* main)
{
    main->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
}

void TestMainWindow::clientAreaIsFixed()
{
    MainWindow* main = OpenMainWindow();
    // 6570 x 4635 twips below the menu bar.
    QCOMPARE(main->centralWidget()->size(), QSize(438, 309));
    QCOMPARE(main->centralWidget()->y(), main->menuBar()->height());
    QCOMPARE(main->minimumSize(), main->maximumSize());
    QCOMPARE(main->windowTitle(), QStringLiteral("Zodara v1.15"));
    QVERIFY(!(main->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(main->windowFlags() & Qt::WindowCloseButtonHint);
}

void TestMainWindow::controlsSitWhereTheLayoutPutsThem_data()
{
    // Pixels relative to the containing frame: the twips of the layout divided by 15.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("header frame") << "Frame2" << QRect(1, 0, 436, 41);
    QTest::newRow("content frame") << "Frame1" << QRect(1, 40, 436, 217);
    QTest::newRow("footer frame") << "Frame5" << QRect(1, 256, 436, 52);
    QTest::newRow("introduction") << "Label2" << QRect(8, 32, 425, 41);
    QTest::newRow("text box") << "txtName" << QRect(32, 96, 375, 39);
    QTest::newRow("please wait") << "picMessage" << QRect(120, 136, 201, 33);
    QTest::newRow("button") << "cmdNext" << QRect(35, 176, 375, 33);
    QTest::newRow("co-brand banner") << "lblCobrand" << QRect(12, 8, 415, 41);
    QTest::newRow("fully-branded banner") << "lblFullBrand" << QRect(12, 8, 415, 41);
}

void TestMainWindow::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    MainWindow* main = OpenMainWindow();
    auto* control = main->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
}

void TestMainWindow::everyControlExistsInItsContainer_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::newRow("Frame2") << "Frame2" << "clientArea";
    QTest::newRow("Label61") << "Label61" << "Frame2";
    QTest::newRow("Frame1") << "Frame1" << "clientArea";
    QTest::newRow("Label5") << "Label5" << "Frame1";
    QTest::newRow("Label2") << "Label2" << "Frame1";
    QTest::newRow("Label1") << "Label1" << "Frame1";
    QTest::newRow("txtName") << "txtName" << "Frame1";
    QTest::newRow("picMessage") << "picMessage" << "Frame1";
    QTest::newRow("pi") << "pi" << "picMessage";
    QTest::newRow("shp1") << "shp1" << "picMessage";
    QTest::newRow("shp2") << "shp2" << "picMessage";
    QTest::newRow("shp3") << "shp3" << "picMessage";
    QTest::newRow("shp4") << "shp4" << "picMessage";
    QTest::newRow("cmdNext") << "cmdNext" << "Frame1";
    QTest::newRow("Frame5") << "Frame5" << "clientArea";
    QTest::newRow("lblFullBrand") << "lblFullBrand" << "Frame5";
    QTest::newRow("lblCobrand") << "lblCobrand" << "Frame5";
    // clang-format on
}

void TestMainWindow::everyControlExistsInItsContainer()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    MainWindow* main = OpenMainWindow();
    QCOMPARE(main->objectName(), QStringLiteral("frmMain"));
    const QList<QWidget*> controls = main->findChildren<QWidget*>(name);
    QCOMPARE(controls.size(), 1);
    QVERIFY(controls.first()->parentWidget());
    QCOMPARE(controls.first()->parentWidget()->objectName(), container);
}

// A screen reader speaks the window's description as the window opens; its labels it passes
// over.
void TestMainWindow::welcomeAndIntroductionAreTheWindowsDescription()
{
    MainWindow* main = OpenMainWindow();
    QCOMPARE(main->accessibleDescription(),
             main->findChild<QLabel*>(QStringLiteral("Label5"))->text() + QLatin1Char(' ')
                 + main->findChild<QLabel*>(QStringLiteral("Label2"))->text());
}

void TestMainWindow::typedLettersBecomeCapitals_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lower-case name") << "john" << "JOHN";
    QTest::newRow("mixed case with spaces and digits") << "Mary ann 2" << "MARY ANN 2";
    QTest::newRow("signs next to the letter range") << "`a{z}@" << "`A{Z}@";
    // clang-format on
}

void TestMainWindow::typedLettersBecomeCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainWindow* main = OpenMainWindow();
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QVERIFY(nameBox->hasFocus());
    QTest::keyClicks(nameBox, typed);
    QCOMPARE(nameBox->toPlainText(), shown);
}

void TestMainWindow::pastedTextKeepsItsCase()
{
    MainWindow* main = OpenMainWindow();
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QTest::keyClicks(nameBox, QStringLiteral("ab"));
    nameBox->insertPlainText(QStringLiteral("john"));
    QCOMPARE(nameBox->toPlainText(), QStringLiteral("ABjohn"));
}

void TestMainWindow::altCombinationsTypeNothing_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // what the keyboard reports the key would type
    QTest::addColumn<bool>("pausing");
    QTest::addColumn<QString>("shown");
    const int alt = Qt::AltModifier;
    const QString euro(QChar(0x20AC));
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << alt << "q" << false << "AB";
    QTest::newRow("Alt+W") << int(Qt::Key_W) << alt << "w" << false << "AB";
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(alt | Qt::ShiftModifier) << "Q" << false << "AB";
    QTest::newRow("Alt+1") << int(Qt::Key_1) << alt << "1" << false << "AB";
    QTest::newRow("Alt+Z while the button is hidden") << int(Qt::Key_Z) << alt << "z" << true << "AB";
    // The third level of a German keyboard: AltGr+Q gives @ on X11, AltGr+E gives the euro
    // sign on Windows, where AltGr arrives as Ctrl+Alt.
    QTest::newRow("AltGr+Q as X11 reports it") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@" << false << "AB@";
    QTest::newRow("AltGr+E as Windows reports it") << int(Qt::Key_E) << int(alt | Qt::ControlModifier) << euro << false << "AB" + euro;
    QTest::newRow("q alone") << int(Qt::Key_Q) << 0 << "q" << false << "ABQ";
    // clang-format on
}

void TestMainWindow::altCombinationsTypeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, pausing);
    QFETCH(QString, shown);
    MainWindow* main = OpenMainWindow(5s);
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QTest::keyClicks(nameBox, QStringLiteral("ab"));
    if (pausing) {
        Request(main);
        QVERIFY(!main->findChild<QPushButton*>(QStringLiteral("cmdNext"))->isVisible());
    }

    QTest::sendKeyEvent(QTest::Click, nameBox, Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(nameBox->toPlainText(), shown);
}

void TestMainWindow::enterStartsANewLineAndNoReading()
{
    MainWindow* main = OpenMainWindow();
    QSignalSpy shown(main, &MainWindow::readingReady);
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QTest::keyClicks(nameBox, QStringLiteral("john"));
    QTest::keyClick(nameBox, Qt::Key_Return);
    QTest::keyClick(nameBox, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(nameBox, QStringLiteral("x"));
    QCOMPARE(nameBox->toPlainText(), QStringLiteral("JOHN\n\nX"));
    DeliverPendingEvents();
    auto* requestButton = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    // A click on its way (a default button's, a mnemonic's) holds the button down until it lands.
    QVERIFY(!requestButton->isDown());
    QCOMPARE(shown.count(), 0);
    QVERIFY(requestButton->isVisible());
    QVERIFY(!main->findChild<QWidget*>(QStringLiteral("picMessage"))->isVisible());
    QVERIFY(ReadingWindows().isEmpty());
}

void TestMainWindow::refusedRequestLeavesTheWindowReady_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty box") << "" << kEmptyText;
    QTest::newRow("spaces only") << "   " << kNoCapitals;
    QTest::newRow("lower case pasted") << "john" << kNoCapitals;
    QTest::newRow("digits and signs") << "42 !?\n" << kNoCapitals;
}

void TestMainWindow::refusedRequestLeavesTheWindowReady()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    MainWindow* main = OpenMainWindow();
    QSignalSpy shown(main, &MainWindow::readingReady);
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    auto* requestButton = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    nameBox->insertPlainText(text);
    requestButton->setFocus();

    MessageBoxes::ScriptedAnswers answerer(QMessageBox::Ok);
    Request(main);

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Zodara"));
    QCOMPARE(answerer.seen.first().text, message);
    QCOMPARE(answerer.seen.first().icon, QMessageBox::Information);
    QCOMPARE(answerer.seen.first().buttons, QMessageBox::Ok);
    // The window's own focus: no window system hands the activation back after the box here.
    QCOMPARE(main->focusWidget(), nameBox);
    QCOMPARE(nameBox->toPlainText(), text);
    QVERIFY(requestButton->isVisible());
    QVERIFY(!main->findChild<QWidget*>(QStringLiteral("picMessage"))->isVisible());
    DeliverPendingEvents();
    QVERIFY(main->isVisible());
    QCOMPARE(shown.count(), 0);
    QVERIFY(ReadingWindows().isEmpty());
}

void TestMainWindow::requestShowsPleaseWaitThenTheReading()
{
    MainWindow* main = OpenMainWindow(200ms);
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    auto* requestButton = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    auto* pleaseWaitNotice = main->findChild<QWidget*>(QStringLiteral("picMessage"));
    // I x 4 + H = 44: the fourteenth degree of Taurus.
    QTest::keyClicks(nameBox, QStringLiteral("iiiih"));

    Request(main);
    QVERIFY(!requestButton->isVisible());
    QVERIFY(pleaseWaitNotice->isVisible());
    QCOMPARE(pleaseWaitNotice->findChild<QLabel*>(QStringLiteral("pi"))->text(),
             QStringLiteral("Please Wait"));
    // A notification, which a screen reader speaks as it appears.
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(pleaseWaitNotice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Please Wait"));
    QVERIFY(main->isVisible());
    QVERIFY(ReadingWindows().isEmpty());

    QTRY_VERIFY(VisibleReadingWindow());
    ReadingWindow* display = VisibleReadingWindow();
    QVERIFY(!main->isVisible());
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblName"))->text(),
             QStringLiteral("14\u00BA Taurus"));
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(),
             QStringLiteral("44"));
    QCOMPARE(ReadingWindows().size(), 1);
}

void TestMainWindow::enterOnTheFocusedButtonRequestsAReading_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
}

void TestMainWindow::enterOnTheFocusedButtonRequestsAReading()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MainWindow* main = OpenMainWindow();
    QSignalSpy shown(main, &MainWindow::readingReady);
    QTest::keyClicks(main->findChild<QPlainTextEdit*>(QStringLiteral("txtName")),
                     QStringLiteral("john"));
    auto* requestButton = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    requestButton->setFocus(Qt::TabFocusReason);

    AddressRecorder browser;
    QTest::keyClick(requestButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!requestButton->isVisible());
    // The focus stays where the user can carry on, not on the next control, a link: the same
    // key pressed again during the pause, as when nothing seems to happen, opens nothing.
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QVERIFY(nameBox->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(browser.addresses.isEmpty());
    DeliverPendingEvents();
    QCOMPARE(shown.count(), 1);
}

void TestMainWindow::everyWayOfAskingLeavesTheFocusInTheTextBox_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("button clicked") << "cmdNext";
    QTest::newRow("File menu item") << "mnuNext";
    QTest::newRow("Alt+Z") << "Alt+Z";
}

void TestMainWindow::everyWayOfAskingLeavesTheFocusInTheTextBox()
{
    QFETCH(QString, way);
    MainWindow* main = OpenMainWindow(200ms);
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QTest::keyClicks(nameBox, QStringLiteral("john"));
    auto* requestButton = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    requestButton->setFocus(Qt::TabFocusReason);
    if (way == QLatin1String("cmdNext")) {
        QTest::mouseClick(requestButton, Qt::LeftButton);
    } else if (way == QLatin1String("mnuNext")) {
        main->findChild<QAction*>(QStringLiteral("mnuNext"))->trigger();
    } else {
        QTest::keyClick(main, Qt::Key_Z, Qt::AltModifier);
    }
    QTRY_VERIFY(!requestButton->isVisible());
    QVERIFY(nameBox->hasFocus());
}

void TestMainWindow::secondRequestDuringThePauseIsIgnored()
{
    MainWindow* main = OpenMainWindow(200ms);
    QSignalSpy shown(main, &MainWindow::readingReady);
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QTest::keyClicks(nameBox, QStringLiteral("iiiih"));
    Request(main);

    // The File menu item stays available while the button is hidden; the typing goes on too.
    QTest::keyClicks(nameBox, QStringLiteral("john"));
    main->findChild<QAction*>(QStringLiteral("mnuNext"))->trigger();

    QTRY_VERIFY(VisibleReadingWindow());
    // No second pause runs towards a second reading.
    DeliverPendingEvents();
    QVERIFY(!main->findChild<QTimer*>(QStringLiteral("pleaseWaitPause"))->isActive());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(ReadingWindows().size(), 1);
    QCOMPARE(VisibleReadingWindow()->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(),
             QStringLiteral("44"));
    QCOMPARE(nameBox->toPlainText(), QStringLiteral("IIIIHJOHN"));
}

void TestMainWindow::closingDuringThePauseDropsTheReading_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("pause still running") << 50;
    QTest::newRow("pause already over") << 0;
}

void TestMainWindow::closingDuringThePauseDropsTheReading()
{
    QFETCH(int, pauseMs);
    QPointer<MainWindow> main = OpenMainWindow(std::chrono::milliseconds(pauseMs));
    QSignalSpy unloading(main.data(), &MainWindow::unloading);
    QSignalSpy shown(main.data(), &MainWindow::readingReady);
    QTest::keyClicks(main->findChild<QPlainTextEdit*>(QStringLiteral("txtName")),
                     QStringLiteral("john"));
    Request(main);
    QVERIFY(main->close());

    QCOMPARE(unloading.count(), 1);
    // The pause goes with the window: nothing is left that could bring the reading.
    QTRY_VERIFY(!main);
    QCOMPARE(shown.count(), 0);
    QVERIFY(ReadingWindows().isEmpty());
}

void TestMainWindow::backRestoresTheWindowAndANewReadingGetsAFreshWindow()
{
    MainWindow* main = OpenMainWindow();
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    auto* requestButton = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    auto* pleaseWaitNotice = main->findChild<QWidget*>(QStringLiteral("picMessage"));
    QTest::keyClicks(nameBox, QStringLiteral("iiiih"));
    Request(main);
    QTRY_VERIFY(VisibleReadingWindow());
    QPointer<ReadingWindow> first = VisibleReadingWindow();

    first->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QTRY_VERIFY(!first);
    QVERIFY(main->isVisible());
    QVERIFY(requestButton->isVisible());
    QVERIFY(!pleaseWaitNotice->isVisible());
    QCOMPARE(nameBox->toPlainText(), QStringLiteral("IIIIH"));
    QVERIFY(ReadingWindows().isEmpty());

    // J + O + H + N = 1 + 6 + 8 + 5 = 20.
    nameBox->clear();
    QTest::keyClicks(nameBox, QStringLiteral("john"));
    Request(main);
    QTRY_VERIFY(VisibleReadingWindow());
    ReadingWindow* second = VisibleReadingWindow();
    QCOMPARE(second->findChild<QLabel*>(QStringLiteral("lblName"))->text(),
             QStringLiteral("20\u00BA Aries"));
    QCOMPARE(second->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(), QStringLiteral("20"));
    QVERIFY(!main->isVisible());
    QCOMPARE(ReadingWindows().size(), 1);
}

void TestMainWindow::backGivesTheFocusToTheTextBoxBeforeTheReadingGoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter on Back") << int(Qt::Key_Return) << 0;
    QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier);
}

// With a screen reader running the focus once ended nowhere after Back: the reading window went
// before the main window was back, and no window of the program was there to take the focus.
// The main window is shown, asked to take the focus and given its text box as the control with
// the focus before the reading window hides.
void TestMainWindow::backGivesTheFocusToTheTextBoxBeforeTheReadingGoes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MainWindow* main = OpenMainWindow();
    auto* nameBox = main->findChild<QPlainTextEdit*>(QStringLiteral("txtName"));
    QTest::keyClicks(nameBox, QStringLiteral("john"));
    Request(main);
    QTRY_VERIFY(VisibleReadingWindow());
    QPointer<ReadingWindow> display = VisibleReadingWindow();
    QTRY_VERIFY(display->isActiveWindow());

    bool focusedWhenHidden = false;
    auto watcher = std::make_unique<EventWatcher>(display, QEvent::Hide, [&] {
        focusedWhenHidden = main->isVisible() && main->focusWidget() == nameBox;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!display);

    QVERIFY(focusedWhenHidden);
    QTRY_VERIFY(main->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), nameBox);
    QCOMPARE(nameBox->toPlainText(), QStringLiteral("JOHN"));
}

void TestMainWindow::aboutOpenDuringThePauseHoldsBackTheSwap()
{
    MainWindow* main = OpenMainWindow(50ms);
    QSignalSpy shown(main, &MainWindow::readingReady);
    QTest::keyClicks(main->findChild<QPlainTextEdit*>(QStringLiteral("txtName")),
                     QStringLiteral("iiiih"));
    Request(main);
    main->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QWidget* about = QApplication::activeModalWidget();
    QVERIFY(about);

    const auto* pause = main->findChild<QTimer*>(QStringLiteral("pleaseWaitPause"));
    QVERIFY(pause);
    const bool pauseRanOut = QTest::qWaitFor([pause] { return !pause->isActive(); }, 2000);
    DeliverPendingEvents();
    const bool swapHeldBack = main->isVisible() && !VisibleReadingWindow()
        && QApplication::activeModalWidget() == about && shown.count() == 0;
    about->close();

    QVERIFY(pauseRanOut);
    QVERIFY(swapHeldBack);
    QCOMPARE(shown.count(), 1);
    ReadingWindow* display = VisibleReadingWindow();
    QVERIFY(display);
    QVERIFY(!main->isVisible());
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(),
             QStringLiteral("44"));
    QTRY_COMPARE(QApplication::focusWidget(),
                 display->findChild<QWidget*>(QStringLiteral("cmdOK")));
    QCOMPARE(ReadingWindows().size(), 1);
}

void TestMainWindow::menusHoldTheirItemsInOrder()
{
    QMainWindow* window = OpenMainWindow();
    QCOMPARE(
        MenuBarLines(window->menuBar()),
        QStringList({"mnuFile=&File", "  mnuNext=Find My &Zodara Reading", "  mnuExit=E&xit",
                     "mnuHelp=&Help", "  mnuOnline=&Online Help", "  mnuVisit=&Visit Us Online",
                     "  mnuHelp1=-", "  mnuUpdate=Check for Software &Update", "  mnuHelp2=-",
                     "  mnuAbout=&About Software", "mnuDonate=&Donate"}));
}

void TestMainWindow::menuItemsOpenTheirPages_data()
{
    AddHelpAndDonateMenuRows();
}

void TestMainWindow::menuItemsOpenTheirPages()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, address);
    MainWindow* main = OpenMainWindow();
    AddressRecorder recorder;
    main->findChild<QAction*>(item)->trigger();
    QCOMPARE(recorder.addresses, QList<QByteArray>{address});
    QVERIFY(main->isVisible());
    QVERIFY(ReadingWindows().isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
