// The promotional banners of the main and the reading window: their texts and looks, which
// footer banner lies in front, and the page that each banner and link text opens.

#include "TestSupport.h"

#include "app/ProgramWindows.h"
#include "kit/Banners.h"
#include "windows/AboutWindow.h"
#include "windows/MainWindow.h"
#include "windows/ReadingWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {

const QString kHeaderText = QStringLiteral(
    "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
    "Visit Veilmoor Now");
const QString kCoBrandText = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &  link here. See \"Help\" for details.    "
    "Click Here for more info on co-branding.");
const QString kFullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.");

// The footer label that a click in the middle of the footer banners' rectangle reaches.
QWidget* FrontFooterBanner(QWidget* window)
{
    auto* coBrand = window->findChild<QWidget*>(QStringLiteral("lblCobrand"));
    return coBrand->parentWidget()->childAt(coBrand->geometry().center());
}

// The names a screen reader reads out in a window: those of every accessible object shown,
// within objects shown.
QStringList ShownAccessibleNames(QAccessibleInterface* node)
{
    QStringList names;
    if (!node || node->state().invisible) {
        return names;
    }
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) {
        names << ShownAccessibleNames(node->child(i));
    }
    return names;
}

} // namespace

class TestBanners final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void bannersShowTheirTexts_data();
    void bannersShowTheirTexts();
    void onlyBannersHaveTheHandPointer();
    void readingWindowHeaderTakesOneLine();

    void coBrandNumberOfADraw_data();
    void coBrandNumberOfADraw();
    void randomizeBringsOneFooterBannerToTheFront_data();
    void randomizeBringsOneFooterBannerToTheFront();
    void readingWindowAlwaysShowsTheCoBrandBanner();
    void screenReaderReadsOnlyTheFrontFooterBanner_data();
    void screenReaderReadsOnlyTheFrontFooterBanner();

    void clickOpensThePage_data();
    void clickOpensThePage();
    void linksComeLastInTheTabOrderAndOpenWithKeys_data();
    void linksComeLastInTheTabOrderAndOpenWithKeys();

private:
    MainWindow* OpenMainWindow();
    ReadingWindow* OpenReadingWindow();
};

void TestBanners::initTestCase()
{
    PrepareTestApplication();
}

void TestBanners::cleanup()
{
    QVERIFY(DeleteAllWindows());
}

MainWindow* TestBanners::OpenMainWindow()
{
    return static_cast<MainWindow*>(OpenShownWindow(QStringLiteral("main")));
}

ReadingWindow* TestBanners::OpenReadingWindow()
{
    return static_cast<ReadingWindow*>(OpenShownWindow(QStringLiteral("reading")));
}

void TestBanners::bannersShowTheirTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    const int centred = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    QTest::newRow("main header") << "main" << "Label61" << kHeaderText << centred;
    QTest::newRow("main co-brand") << "main" << "lblCobrand" << kCoBrandText << centred;
    QTest::newRow("main fully-branded") << "main" << "lblFullBrand" << kFullBrandText << centred;
    QTest::newRow("reading header") << "reading" << "Label61" << kHeaderText << centred;
    QTest::newRow("reading co-brand") << "reading" << "lblCobrand" << kCoBrandText << left;
    QTest::newRow("reading fully-branded") << "reading" << "lblFullBrand" << kFullBrandText << left;
    // clang-format on
}

void TestBanners::bannersShowTheirTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, banner);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    auto* label = OpenShownWindow(window)->findChild<QLabel*>(banner);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Shown as it stands: the one "&" of the co-brand text is no access key.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->buddy());
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QVERIFY(label->wordWrap());
    QVERIFY(label->font().bold());
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

void TestBanners::onlyBannersHaveTheHandPointer()
{
    for (QWidget* window : QList<QWidget*>{OpenMainWindow(), OpenReadingWindow()}) {
        QStringList withHand;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->testAttribute(Qt::WA_SetCursor)
                && control->cursor().shape() == Qt::PointingHandCursor) {
                withHand << control->objectName();
            }
        }
        withHand.sort();
        QCOMPARE(withHand, QStringList({"Label61", "lblCobrand", "lblFullBrand"}));
    }
}

void TestBanners::readingWindowHeaderTakesOneLine()
{
    auto* header = OpenReadingWindow()->findChild<QLabel*>(QStringLiteral("Label61"));
    QCOMPARE(header->geometry(), QRect(8, 8, 664, 39));
    QCOMPARE(header->text(), kHeaderText);
    QVERIFY(header->wordWrap());
    QCOMPARE(header->heightForWidth(header->width()), header->fontMetrics().height());
}

void TestBanners::coBrandNumberOfADraw_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0.0f << 1;
    QTest::newRow("one twelfth") << 1.0f / 12.0f << 2;
    QTest::newRow("a quarter: 2.5 goes to even 2") << 0.25f << 2;
    QTest::newRow("a half") << 0.5f << 4;
    QTest::newRow("three quarters: 6.5 goes to even 6") << 0.75f << 6;
    QTest::newRow("eleven twelfths") << 11.0f / 12.0f << 7;
    QTest::newRow("largest draw below one") << std::nextafter(1.0f, 0.0f) << 7;
}

void TestBanners::coBrandNumberOfADraw()
{
    QFETCH(float, draw);
    QFETCH(int, number);
    QCOMPARE(CoBrandNumber(draw), number);
}

void TestBanners::randomizeBringsOneFooterBannerToTheFront_data()
{
    // clang-format off
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QByteArray>("address");
    const QByteArray coBrand = ExpectedPageAddress("co-brand");
    const QByteArray fullyBranded = ExpectedPageAddress("fully-branded");
    QTest::newRow("as created") << QList<float>{} << "lblCobrand" << coBrand;
    QTest::newRow("1 brings co-brand") << QList<float>{0.0f} << "lblCobrand" << coBrand;
    QTest::newRow("2 brings fully-branded") << QList<float>{0.25f} << "lblFullBrand" << fullyBranded;
    QTest::newRow("3 brings co-brand") << QList<float>{0.4f} << "lblCobrand" << coBrand;
    QTest::newRow("6 brings fully-branded") << QList<float>{0.75f} << "lblFullBrand" << fullyBranded;
    QTest::newRow("7 keeps co-brand") << QList<float>{0.95f} << "lblCobrand" << coBrand;
    QTest::newRow("7 keeps fully-branded") << QList<float>{0.25f, 0.95f} << "lblFullBrand" << fullyBranded;
    QTest::newRow("5 brings co-brand back") << QList<float>{0.25f, 0.7f} << "lblCobrand" << coBrand;
    // clang-format on
}

void TestBanners::randomizeBringsOneFooterBannerToTheFront()
{
    QFETCH(QList<float>, draws);
    QFETCH(QString, front);
    QFETCH(QByteArray, address);
    QWidget frame;
    const FooterBanners banners = AddFooterBanners(&frame, {173, 120, 6225, 615}, Qt::AlignHCenter);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (float draw : draws) {
        ChooseFrontFooterBanner(banners, FixedDraw(draw));
    }

    QWidget* reached = FrontFooterBanner(&frame);
    QVERIFY(reached);
    QCOMPARE(reached->objectName(), front);
    AddressRecorder recorder;
    QTest::mouseClick(reached, Qt::LeftButton, {}, reached->rect().center());
    QCOMPARE(recorder.addresses, QList<QByteArray>{address});
}

void TestBanners::readingWindowAlwaysShowsTheCoBrandBanner()
{
    // A run in which the main window shows the fully-branded banner, through a reading and Back.
    ProgramWindows windows(FixedDraw(0.25f), 10ms);
    MainWindow* main = windows.ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTest::keyClicks(main->findChild<QPlainTextEdit*>(QStringLiteral("txtName")),
                     QStringLiteral("john"));
    QSignalSpy shown(main, &MainWindow::readingReady);
    main->RequestReading();
    QTRY_COMPARE(shown.count(), 1);

    auto* display = qobject_cast<ReadingWindow*>(FindWindow(QStringLiteral("frmDisplay")));
    QVERIFY(display);
    QTRY_VERIFY(display->isVisible());
    QWidget* reached = FrontFooterBanner(display);
    QCOMPARE(reached->objectName(), QStringLiteral("lblCobrand"));
    AddressRecorder recorder;
    QTest::mouseClick(reached, Qt::LeftButton, {}, reached->rect().center());
    QCOMPARE(recorder.addresses, QList<QByteArray>{ExpectedPageAddress("co-brand")});

    display->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QTRY_VERIFY(main->isVisible());
    QCOMPARE(FrontFooterBanner(main)->objectName(), QStringLiteral("lblFullBrand"));
}

void TestBanners::screenReaderReadsOnlyTheFrontFooterBanner_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("front");
    QTest::newRow("main window, 7 drawn: as created") << "main" << 0.95f << kCoBrandText;
    QTest::newRow("main window, fully-branded drawn") << "main" << 0.25f << kFullBrandText;
    QTest::newRow("main window, co-brand drawn") << "main" << 0.0f << kCoBrandText;
    QTest::newRow("reading window") << "reading" << 0.25f << kCoBrandText;
    // clang-format on
}

void TestBanners::screenReaderReadsOnlyTheFrontFooterBanner()
{
    QFETCH(QString, window);
    QFETCH(float, draw);
    QFETCH(QString, front);
    QWidget* opened = OpenShownWindow(window, FixedDraw(draw));

    const QStringList names = ShownAccessibleNames(QAccessible::queryAccessibleInterface(opened));
    QVERIFY(names.contains(kHeaderText));
    QCOMPARE(names.count(kCoBrandText) + names.count(kFullBrandText), 1);
    QCOMPARE(names.count(front), 1);
    // The banner read out is the one a click reaches.
    auto* reached = qobject_cast<QLabel*>(FrontFooterBanner(opened));
    QVERIFY(reached);
    QCOMPARE(reached->text(), front);
}

void TestBanners::clickOpensThePage_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("address");
    const QByteArray home = ExpectedPageAddress("home-page");
    const QByteArray coBrand = ExpectedPageAddress("co-brand");
    const QByteArray fullyBranded = ExpectedPageAddress("fully-branded");
    QTest::newRow("main header") << "main" << "Label61" << home;
    QTest::newRow("main co-brand") << "main" << "lblCobrand" << coBrand;
    QTest::newRow("main fully-branded") << "main" << "lblFullBrand" << fullyBranded;
    QTest::newRow("main introduction") << "main" << "Label2" << fullyBranded;
    QTest::newRow("reading header") << "reading" << "Label61" << home;
    QTest::newRow("reading co-brand") << "reading" << "lblCobrand" << coBrand;
    QTest::newRow("reading Interpretation heading") << "reading" << "Label1" << fullyBranded;
    // clang-format on
}

void TestBanners::clickOpensThePage()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QByteArray, address);
    QWidget* opened = OpenShownWindow(window);
    auto* label = opened->findChild<QWidget*>(control);
    QVERIFY(label);
    const int windowsBefore = QApplication::topLevelWidgets().size();

    AddressRecorder recorder;
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QCOMPARE(recorder.addresses, QList<QByteArray>{address});
    // A press that ends outside the label is no click.
    QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().bottomRight() + QPoint(5, 5));
    QTest::mouseClick(label, Qt::RightButton, {}, label->rect().center());
    QCOMPARE(recorder.addresses.size(), 1);

    QVERIFY(opened->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

void TestBanners::linksComeLastInTheTabOrderAndOpenWithKeys_data()
{
    QTest::addColumn<QString>("window");
    // From the control that has the focus as the window opens, once round with Tab: the
    // window's own controls, then its links, top to bottom.
    QTest::addColumn<QStringList>("tabStops");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QList<QByteArray>>("pages");
    const QByteArray home = ExpectedPageAddress("home-page");
    QTest::newRow("main window") << "main"
                                 << QStringList{"txtName", "cmdNext", "Label61", "lblCobrand"}
                                 << QStringList{"Label61", "lblCobrand"}
                                 << QList<QByteArray>{home, ExpectedPageAddress("co-brand")};
    QTest::newRow("reading window")
        << "reading"
        << QStringList{"cmdOK", "cmdExit", "txtDesc", "picSabian", "Label61", "lblCobrand"}
        << QStringList{"Label61", "lblCobrand"}
        << QList<QByteArray>{home, ExpectedPageAddress("co-brand")};
    QTest::newRow("about window") << "about" << QStringList{"cmdOK", "lblHomePage", "lblCoBrand"}
                                  << QStringList{"lblHomePage", "lblCoBrand"}
                                  << QList<QByteArray>{home, ExpectedPageAddress("fully-branded")};
    QTest::newRow("exit screen") << "exit"
                                 << QStringList{"cmdClose",  "Check1",        "txtName",
                                                "txtEmail",  "txtFriendName", "txtFriendEmail",
                                                "cmdSubmit", "lblGoToHome"}
                                 << QStringList{"lblGoToHome"}
                                 << QList<QByteArray>{ExpectedPageAddress("quellora")};
}

void TestBanners::linksComeLastInTheTabOrderAndOpenWithKeys()
{
    QFETCH(QString, window);
    QFETCH(QStringList, tabStops);
    QFETCH(QStringList, links);
    QFETCH(QList<QByteArray>, pages);
    QWidget* opened = nullptr;
    if (window == QLatin1String("about")) {
        opened = AboutWindow::Open(nullptr);
    } else {
        opened = OpenShownWindow(window);
    }
    QVERIFY(QTest::qWaitForWindowActive(opened));

    QStringList reached;
    for (int stop = 0; stop <= tabStops.size(); ++stop) {
        QTRY_VERIFY(QApplication::focusWidget());
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Round to the first again.
    QCOMPARE(reached, tabStops + QStringList{tabStops.first()});

    AddressRecorder recorder;
    QList<QByteArray> expected;
    for (int index = 0; index < links.size(); ++index) {
        auto* link = opened->findChild<QLabel*>(links.at(index));
        QVERIFY(link);
        // Announced as a link, by its text.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(spoken->role(), QAccessible::Link);
        QCOMPARE(spoken->text(QAccessible::Name), link->text());
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(link, Qt::Key_Space);
        // Other keys pass to the window as before: a letter opens nothing.
        QTest::keyClick(link, Qt::Key_A);
        expected << pages.at(index) << pages.at(index) << pages.at(index);
        QVERIFY(opened->isVisible());
        QCOMPARE(QApplication::focusWidget(), link);
    }
    QCOMPARE(recorder.addresses, expected);
}

QTEST_MAIN(TestBanners)
#include "test_banners.moc"
