// The about window: its layout, its two links, the ways it closes, and how the main and the
// reading window open it modally.

#include "TestSupport.h"

#include "engine/Reading.h"
#include "windows/AboutWindow.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestAboutWindow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void linksOpenTheirPagesAndKeepTheWindowOpen_data();
    void linksOpenTheirPagesAndKeepTheWindowOpen();
    void okEnterAndEscClose_data();
    void okEnterAndEscClose();
    void opensModallyFromTheMenu_data();
    void opensModallyFromTheMenu();

private:
    AboutWindow* OpenAbout();
};

void TestAboutWindow::initTestCase()
{
    PrepareTestApplication();
}

void TestAboutWindow::cleanup()
{
    QVERIFY(DeleteAllWindows());
}

AboutWindow* TestAboutWindow::OpenAbout()
{
    auto* about = new AboutWindow(nullptr);
    about->show();
    if (!QTest::qWaitForWindowActive(about)) {
        qWarning("the about window did not become active");
    }
    return about;
}

void TestAboutWindow::controlsSitWhereTheLayoutPutsThem_data()
{
    // clang-format off
    // Pixels: the layout's twips divided by 15. Labels that fit their text keep only their
    // corner (width -1).
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("icon") << "picIcon" << QRect(10, 10, 32, 32) << "";
    QTest::newRow("title") << "Label2" << QRect(52, 19, -1, -1) << "Zodara v1.15";
    QTest::newRow("description") << "Label1" << QRect(8, 56, 389, 65) << "Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of the zodiac. This is a self explanatory software that finds a Sabian symbol for a given name or problem which guides you to find solutions to your problems.";
    QTest::newRow("home page link") << "lblHomePage" << QRect(88, 136, -1, -1) << "Click here to visit Veilmoor";
    QTest::newRow("branding offer") << "Label3" << QRect(8, 168, 379, 45) << "Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.";
    QTest::newRow("details link") << "lblCoBrand" << QRect(224, 216, -1, -1) << "Click here for more details";
    QTest::newRow("rule") << "Line2" << QRect(0, 232, 410, 1) << "";
    QTest::newRow("OK button") << "cmdOK" << QRect(312, 241, 84, 23) << "&OK";
    // clang-format on
}

void TestAboutWindow::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    AboutWindow* about = OpenAbout();
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("Zodara v1.15"));
    QCOMPARE(about->size(), QSize(401, 273));
    QCOMPARE(about->minimumSize(), about->maximumSize());

    const QList<QWidget*> controls = about->findChildren<QWidget*>(name);
    QCOMPARE(controls.size(), 1);
    QWidget* control = controls.first();
    QCOMPARE(control->parentWidget(), about);
    QCOMPARE(control->pos(), place.topLeft());
    if (place.width() >= 0) {
        QCOMPARE(control->size(), place.size());
    }
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty()) {
        QCOMPARE(label->text(), text);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    }
}

void TestAboutWindow::linksOpenTheirPagesAndKeepTheWindowOpen_data()
{
    // clang-format off
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("visit Veilmoor") << "lblHomePage" << ExpectedPageAddress("home-page");
    QTest::newRow("more details is fully-branded") << "lblCoBrand" << ExpectedPageAddress("fully-branded");
    // clang-format on
}

void TestAboutWindow::linksOpenTheirPagesAndKeepTheWindowOpen()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, address);
    AboutWindow* about = OpenAbout();
    QSignalSpy finished(about, &QDialog::finished);
    auto* label = about->findChild<QLabel*>(link);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    AddressRecorder recorder;
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QCOMPARE(recorder.addresses, QList<QByteArray>({address, address}));
    QVERIFY(about->isVisible());
    QCOMPARE(finished.count(), 0);
}

void TestAboutWindow::okEnterAndEscClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Alt+O") << "alt";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("keypad Enter") << "keypad";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("title bar's close button") << "close";
}

void TestAboutWindow::okEnterAndEscClose()
{
    QFETCH(QString, how);
    AboutWindow* about = OpenAbout();
    QSignalSpy finished(about, &QDialog::finished);
    auto* okButton = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QCOMPARE(QApplication::focusWidget(), okButton);

    if (how == QLatin1String("click")) {
        QTest::mouseClick(okButton, Qt::LeftButton);
    } else if (how == QLatin1String("alt")) {
        QTest::keyClick(okButton, Qt::Key_O, Qt::AltModifier);
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(okButton, Qt::Key_Return);
    } else if (how == QLatin1String("keypad")) {
        QTest::keyClick(okButton, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == QLatin1String("esc")) {
        QTest::keyClick(okButton, Qt::Key_Escape);
    } else {
        QVERIFY(about->close());
    }
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!about->isVisible());
}

void TestAboutWindow::opensModallyFromTheMenu_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("main window") << "main";
    QTest::newRow("reading window") << "reading";
}

void TestAboutWindow::opensModallyFromTheMenu()
{
    QFETCH(QString, owner);
    QWidget* window = nullptr;
    if (owner == QLatin1String("main")) {
        window = new MainWindow(FixedDraw(0.0f));
    } else {
        auto* display = new ReadingWindow;
        display->ShowReading(MakeReading(44, FixedDraw(0.0f)));
        window = display;
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();

    window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QWidget* box = QApplication::activeModalWidget();
    QVERIFY(box);
    const QByteArray opened = box->metaObject()->className();
    const bool modal = box->isModal();
    const bool ownedByWindow = box->parentWidget() == window;
    box->close();

    QCOMPARE(opened, QByteArray("AboutWindow"));
    QVERIFY(modal);
    QVERIFY(ownedByWindow);
    QVERIFY(window->isVisible());
    // Discarded on closing: the next choice makes a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
}

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
