// What the windows share in their looks, checked where the windows use it: frames with an
// etched border and their captions on the top line, the frames' names for a screen reader,
// the focus seen at every tab stop, and scroll bars that look like the desktop's whatever
// frame they sit in.

#include "TestSupport.h"

#include "kit/EtchedFrame.h"
#include "kit/Look.h"
#include "kit/MessageBoxes.h"
#include "kit/ProgramIcon.h"
#include "windows/MainWindow.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The first row of the frame's top border line, its dark line, found where no caption stands:
// near the frame's right end.
int TopLineRow(const QImage& picture)
{
    const int x = picture.width() - 10;
    for (int y = 0; y < picture.height(); ++y) {
        if (QColor(picture.pixel(x, y)) == Colours::EdgeShadow) {
            return y;
        }
    }
    return -1;
}

// The smallest rectangle around every pixel within `area` that is not the background.
QRect Ink(const QImage& picture, QRect area, QRgb background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

bool HasBackgroundBetween(const QImage& picture, int row, int fromX, int toX, QRgb background)
{
    for (int x = fromX; x <= toX; ++x) {
        if (picture.pixel(x, row) == background) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestWindowKit final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void framesAreNamedByTheirOwnCaption_data();
    void framesAreNamedByTheirOwnCaption();
    void framesHaveAnEtchedBorder_data();
    void framesHaveAnEtchedBorder();
    void etchedLinesShowAtEveryScale_data();
    void etchedLinesShowAtEveryScale();
    void captionStandsOnTheTopLine_data();
    void captionStandsOnTheTopLine();

    void focusStandsOutAtEveryTabStop_data();
    void focusStandsOutAtEveryTabStop();
    void contrastRatioAsTheGuidelinesReckonIt_data();
    void contrastRatioAsTheGuidelinesReckonIt();

    void keypadEnterIsTheScreenReadersWhileOneRuns_data();
    void keypadEnterIsTheScreenReadersWhileOneRuns();

    void messageBoxIconsAreSharp_data();
    void messageBoxIconsAreSharp();
    void programIconHasEverySizeTheScreenAsksFor();

    void scrollBarArrowsStandOut_data();
    void scrollBarArrowsStandOut();
    void scrollBarsShowTheirEdgeLine_data();
    void scrollBarsShowTheirEdgeLine();

private:
    // A control of a window opened with OpenShownWindow, by its name.
    template <typename T> T* Control(const QString& window, const QString& name);
    void AddFrameRows();
};

void TestWindowKit::initTestCase()
{
    PrepareTestApplication();
}

void TestWindowKit::cleanup()
{
    QAccessible::setActive(false);
    QVERIFY(DeleteAllWindows());
}

template <typename T> T* TestWindowKit::Control(const QString& window, const QString& name)
{
    return OpenShownWindow(window)->findChild<T*>(name);
}

void TestWindowKit::AddFrameRows()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main header") << "main" << "Frame2" << "";
    QTest::newRow("main content") << "main" << "Frame1" << "";
    QTest::newRow("main footer") << "main" << "Frame5" << "";
    QTest::newRow("reading header") << "reading" << "Frame2" << "";
    QTest::newRow("reading: Zodara Reading") << "reading" << "Frame1" << "Zodara Reading";
    QTest::newRow("reading: Sabian Symbol, inside Zodara Reading") << "reading" << "Frame3" << "Sabian Symbol";
    QTest::newRow("reading: number, inside Zodara Reading") << "reading" << "Frame4" << "";
    QTest::newRow("reading: picture, inside Zodara Reading") << "reading" << "Frame6" << "";
    QTest::newRow("reading footer") << "reading" << "Frame5" << "";
    QTest::newRow("exit: Refer A Friend") << "exit" << "Frame2" << "Refer A Friend";
    QTest::newRow("exit: Download Quellora") << "exit" << "Frame6" << "Download Quellora";
    // clang-format on
}

void TestWindowKit::framesAreNamedByTheirOwnCaption_data()
{
    AddFrameRows();
}

void TestWindowKit::framesAreNamedByTheirOwnCaption()
{
    QFETCH(QString, window);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QAccessibleInterface* reader =
        QAccessible::queryAccessibleInterface(Control<QWidget>(window, frame));
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Grouping);
    // A frame without a caption has no name, not even that of the frame around it.
    QCOMPARE(reader->text(QAccessible::Name), caption);
}

void TestWindowKit::framesHaveAnEtchedBorder_data()
{
    AddFrameRows();
}

void TestWindowKit::framesHaveAnEtchedBorder()
{
    QFETCH(QString, window);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    auto* box = Control<QWidget>(window, frame);
    // As the window shows it: some frames reach a pixel past the window's edge, and the
    // border must stand where the frame is cut off.
    QWidget* shownIn = box->window();
    const QRect place(box->mapTo(shownIn, QPoint(0, 0)), box->size());
    const QImage picture = shownIn->grab(place.intersected(shownIn->rect())).toImage();
    const QRgb background = box->palette().color(QPalette::Window).rgb();
    const QRgb surroundings = box->parentWidget()->palette().color(QPalette::Window).rgb();
    const int width = picture.width();
    const int height = picture.height();

    const int top = TopLineRow(picture);
    if (caption.isEmpty()) {
        QCOMPARE(top, 0);
    } else {
        // The line runs through the caption, below the frame's top.
        QVERIFY2(top > 0 && top < box->fontMetrics().height(), qPrintable(QString::number(top)));
        // The frame's colour starts at the line: above it, away from the caption, what lies
        // around the frame shows.
        if (surroundings != background) {
            for (int y = 0; y < top; ++y) {
                QCOMPARE(QColor(picture.pixel(width - 10, y)), QColor(surroundings));
            }
        }
    }
    // Each side: an outer and an inner line, both standing out from the background and unlike
    // each other; the dark one above and left on the outside, below and right on the inside.
    struct Side {
        QPoint outer;
        QPoint inner;
    };
    const QList<Side> sides = {
        {{width / 2 + 40, top}, {width / 2 + 40, top + 1}},
        {{0, height / 2}, {1, height / 2}},
        {{width - 1, height / 2}, {width - 2, height / 2}},
        {{width / 2, height - 1}, {width / 2, height - 2}},
    };
    for (int side = 0; side < sides.size(); ++side) {
        const QRgb outer = picture.pixel(sides[side].outer);
        const QRgb inner = picture.pixel(sides[side].inner);
        for (const QRgb line : {outer, inner}) {
            QVERIFY2(qAbs(qGray(line) - qGray(background)) >= 48,
                     qPrintable(QStringLiteral("side %1: %2 on %3")
                                    .arg(side)
                                    .arg(QColor(line).name(), QColor(background).name())));
        }
        const bool darkOutside = side < 2;
        QCOMPARE(qGray(outer) < qGray(inner), darkOutside);
    }
}

void TestWindowKit::etchedLinesShowAtEveryScale_data()
{
    AddFrameRows();
}

// Also run at 1.25, 1.5 and 2 times (see CMakeLists.txt), where lines drawn with a pen once lost
// their dark half on the left, under the menu bar, or wholly where a frame reaches past the
// window's edge. Across the top, left and right side of each frame, as the window shows it,
// both the dark and the light line appear.
void TestWindowKit::etchedLinesShowAtEveryScale()
{
    QFETCH(QString, window);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    auto* box = Control<QWidget>(window, frame);
    QWidget* shownIn = box->window();
    const QImage picture = shownIn->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect place =
        QRect(box->mapTo(shownIn, QPoint(0, 0)), box->size()).intersected(shownIn->rect());
    const int top = place.top() + (caption.isEmpty() ? 0 : box->fontMetrics().height() / 2 - 1);

    // Device pixels along a line across an edge, from `from` to `to` in logical pixels.
    auto across = [&](QPointF from, QPointF to) {
        QSet<QRgb> colours;
        const int steps = qCeil(QLineF(from, to).length() * ratio);
        for (int i = 0; i <= steps; ++i) {
            const QPointF at = (from + (to - from) * i / steps) * ratio;
            const QPoint pixel(qBound(0, int(at.x()), picture.width() - 1),
                               qBound(0, int(at.y()), picture.height() - 1));
            colours << (picture.pixel(pixel) & 0xffffff);
        }
        return colours;
    };
    const qreal middle = place.top() + place.height() / 2.0;
    const qreal nearRight = place.right() - 10.5;
    const QList<QSet<QRgb>> sides = {
        across({nearRight, top - 1.0}, {nearRight, top + 3.0}),
        across({place.left() - 1.0, middle}, {place.left() + 3.0, middle}),
        across({place.right() + 2.0, middle}, {place.right() - 2.0, middle}),
    };
    for (int side = 0; side < sides.size(); ++side) {
        QVERIFY2(sides[side].contains(Colours::EdgeShadow.rgb() & 0xffffff),
                 qPrintable(QStringLiteral("no dark line on side %1").arg(side)));
        QVERIFY2(sides[side].contains(Colours::EdgeLight.rgb() & 0xffffff),
                 qPrintable(QStringLiteral("no light line on side %1").arg(side)));
    }
}

void TestWindowKit::captionStandsOnTheTopLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("frame");
    QTest::newRow("Zodara Reading") << "reading" << "Frame1";
    QTest::newRow("Sabian Symbol") << "reading" << "Frame3";
    QTest::newRow("Refer A Friend") << "exit" << "Frame2";
    QTest::newRow("Download Quellora") << "exit" << "Frame6";
    // clang-format on
}

void TestWindowKit::captionStandsOnTheTopLine()
{
    QFETCH(QString, window);
    QFETCH(QString, frame);
    auto* box = Control<EtchedFrame>(window, frame);
    const QImage picture = box->grab().toImage();
    const QRgb background = box->palette().color(QPalette::Window).rgb();
    const int top = TopLineRow(picture);
    const int captionHeight = box->fontMetrics().height();

    // Above the line stands nothing but the caption's upper half.
    const QRect upper = Ink(picture, QRect(0, 0, picture.width(), top), background);
    QVERIFY(!upper.isEmpty());
    QVERIFY2(upper.left() >= 4 && upper.left() <= 16, "a little in from the left edge");
    QVERIFY(upper.width() >= box->fontMetrics().horizontalAdvance(box->caption()) / 2);
    // Its lower half goes on below the line.
    const QRect lower = Ink(
        picture, QRect(upper.left(), top + 2, upper.width(), captionHeight - top - 2), background);
    QVERIFY(!lower.isEmpty());
    // The line stops short of the caption on either side.
    for (const int row : {top, top + 1}) {
        QVERIFY(HasBackgroundBetween(picture, row, 2, upper.left() - 1, background));
        QVERIFY(
            HasBackgroundBetween(picture, row, upper.right() + 1, upper.right() + 6, background));
    }
}

namespace {

// The focus ring as the differences between two pictures of a window, with and without the
// focus on a control: the pixels that differ by at least 3 to 1.
struct RingPictures {
    QImage withFocus;
    QImage without;
    bool Changed(QPoint at) const
    {
        return withFocus.rect().contains(at)
            && ContrastRatio(QColor(withFocus.pixel(at)), QColor(without.pixel(at))) >= 3.0;
    }
    // How many changed pixels in a row from a pixel on; also, with the ring's colour given,
    // pixels of that colour already, where the ring lies over a line of its own colour.
    int Run(QPoint at, QPoint step, std::optional<QRgb> ring = std::nullopt) const
    {
        int width = 0;
        for (; Changed(at) || (ring && withFocus.valid(at) && withFocus.pixel(at) == *ring);
             at += step) {
            ++width;
        }
        return width;
    }
};

// How many device pixels wide the ring stands on each side of a control (left, right, top,
// bottom): the run, across the middle of the side, from the first pixel outside the control on.
// A pixel is outside when its centre is, as the raster engine fills a rectangle.
QList<int> RingWidthsOutside(const RingPictures& pictures, const QRect& place)
{
    const qreal ratio = pictures.withFocus.devicePixelRatio();
    const QPoint middle = (QRectF(place).center() * ratio).toPoint();
    const int left = qFloor(place.left() * ratio - 0.5);
    const int right = qFloor((place.right() + 1) * ratio - 0.5) + 1;
    const int top = qFloor(place.top() * ratio - 0.5);
    const int bottom = qFloor((place.bottom() + 1) * ratio - 0.5) + 1;
    const QRgb ring = pictures.withFocus.pixel(left, middle.y());
    return {pictures.Run({left, middle.y()}, {-1, 0}, ring),
            pictures.Run({right, middle.y()}, {1, 0}, ring),
            pictures.Run({middle.x(), top}, {0, -1}, ring),
            pictures.Run({middle.x(), bottom}, {0, 1}, ring)};
}

// The outline of a ring drawn around a link's text, within a few pixels of the link or inside
// it, and how wide it stands on each side, counted inwards across the middle of the side.
QList<int> RingWidthsInside(const RingPictures& pictures, const QRect& place, QRect* outline)
{
    const qreal ratio = pictures.withFocus.devicePixelRatio();
    const QRectF near = QRectF(place.adjusted(-6, -6, 6, 6));
    const QRect search = QRectF(near.topLeft() * ratio, near.bottomRight() * ratio).toRect()
        & pictures.withFocus.rect();
    *outline = QRect();
    for (int y = search.top(); y <= search.bottom(); ++y) {
        for (int x = search.left(); x <= search.right(); ++x) {
            if (pictures.Changed({x, y})) {
                *outline |= QRect(x, y, 1, 1);
            }
        }
    }
    const QPoint middle = outline->center();
    return {pictures.Run({outline->left(), middle.y()}, {1, 0}),
            pictures.Run({outline->right(), middle.y()}, {-1, 0}),
            pictures.Run({middle.x(), outline->top()}, {0, 1}),
            pictures.Run({middle.x(), outline->bottom()}, {0, -1})};
}

} // namespace

void TestWindowKit::focusStandsOutAtEveryTabStop_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("elsewhere"); // a control far from it, to take the focus away
    QTest::newRow("main: text box, as the window opens") << "main" << "txtName" << "cmdNext";
    QTest::newRow("main: text box, over Please Wait") << "main" << "txtName" << "Label61";
    QTest::newRow("main: request button") << "main" << "cmdNext" << "txtName";
    QTest::newRow("main: header banner, past its frame") << "main" << "Label61" << "txtName";
    QTest::newRow("main: footer banner") << "main" << "lblCobrand" << "Label61";
    QTest::newRow("reading: Back, as the window opens") << "reading" << "cmdOK" << "txtDesc";
    QTest::newRow("reading: Exit") << "reading" << "cmdExit" << "txtDesc";
    QTest::newRow("reading: interpretation") << "reading" << "txtDesc" << "cmdOK";
    QTest::newRow("reading: picture") << "reading" << "picSabian" << "cmdOK";
    QTest::newRow("reading: header banner, past its frame") << "reading" << "Label61" << "cmdOK";
    QTest::newRow("reading: footer banner") << "reading" << "lblCobrand" << "Label61";
    QTest::newRow("about: home page link") << "about" << "lblHomePage" << "cmdOK";
    QTest::newRow("about: details link, above the rule") << "about" << "lblCoBrand" << "lblHomePage";
    QTest::newRow("exit: Exit, as the window opens") << "exit" << "cmdClose" << "txtName";
    QTest::newRow("exit: visit button") << "exit" << "Check1" << "txtName";
    QTest::newRow("exit: your name, on navy") << "exit" << "txtName" << "cmdClose";
    QTest::newRow("exit: Refer A Friend Now, on navy") << "exit" << "cmdSubmit" << "cmdClose";
    QTest::newRow("exit: your e-mail, on navy") << "exit" << "txtEmail" << "cmdClose";
    QTest::newRow("exit: friend's e-mail, on navy") << "exit" << "txtFriendEmail" << "cmdClose";
    QTest::newRow("exit: friend's name, on navy") << "exit" << "txtFriendName" << "cmdClose";
    QTest::newRow("exit: Quellora link, on navy") << "exit" << "lblGoToHome" << "cmdClose";
    // clang-format on
}

// Every pixel of the ring differs from the same pixel without the focus by at least 3 to 1, and
// the ring is whole: as wide on every side, two device pixels at least. It goes around a control
// just outside it, and around a link's text with a row to spare, clear of the underline.
// Also run at 1.25, 1.5, 1.75 and 2 times (see CMakeLists.txt).
void TestWindowKit::focusStandsOutAtEveryTabStop()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, elsewhere);
    QWidget* shown = OpenShownWindow(window);
    if (QTest::currentDataTag() == QLatin1String("main: text box, over Please Wait")) {
        QTest::keyClicks(shown->findChild<QWidget*>(control), QStringLiteral("JOHN"));
        static_cast<MainWindow*>(shown)->RequestReading();
        QVERIFY(shown->findChild<QWidget*>(QStringLiteral("picMessage"))->isVisible());
    }
    auto* focused = shown->findChild<QWidget*>(control);
    // The control that has the focus as the window opens is taken as it is.
    if (!focused->hasFocus()) {
        focused->setFocus(Qt::TabFocusReason);
    }
    QTRY_VERIFY(focused->hasFocus());
    QCoreApplication::processEvents();
    const QImage withFocus = shown->grab().toImage();
    shown->findChild<QWidget*>(elsewhere)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage without = shown->grab().toImage();

    const RingPictures pictures{withFocus, without};
    const QRect place(focused->mapTo(shown, QPoint(0, 0)), focused->size());
    const auto* link = qobject_cast<QLabel*>(focused);
    const bool aroundText = link && !link->text().isEmpty();
    QRect outline;
    const QList<int> widths = aroundText ? RingWidthsInside(pictures, place, &outline)
                                         : RingWidthsOutside(pictures, place);
    const QString report =
        QStringLiteral("ring %1, %2, %3, %4 device pixels wide (left, right, top, bottom)")
            .arg(widths[0])
            .arg(widths[1])
            .arg(widths[2])
            .arg(widths[3]);
    QVERIFY2(*std::min_element(widths.cbegin(), widths.cend()) >= 2, qPrintable(report));
    QVERIFY2(widths.count(widths[0]) == widths.size(), qPrintable(report));
    if (!aroundText) {
        return;
    }
    // Within the ring, a row of the background above the text and one below its underline.
    const QRect inside = outline.adjusted(widths[0], widths[0], -widths[0], -widths[0]);
    const QColor background = withFocus.pixelColor(inside.topLeft());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        QCOMPARE(withFocus.pixelColor(x, inside.top()), background);
        QCOMPARE(withFocus.pixelColor(x, inside.bottom()), background);
    }
}

void TestWindowKit::contrastRatioAsTheGuidelinesReckonIt_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    // clang-format off
    QTest::newRow("black on white")        << QColor(0, 0, 0)       << QColor(255, 255, 255) << 21.0;
    QTest::newRow("either way round")      << QColor(255, 255, 255) << QColor(0, 0, 0)       << 21.0;
    QTest::newRow("a colour on itself")    << QColor(128, 255, 255) << QColor(128, 255, 255) << 1.0;
    QTest::newRow("red on black")          << QColor(255, 0, 0)     << QColor(0, 0, 0)       << 5.252;
    QTest::newRow("navy on white")         << QColor(0, 0, 128)     << QColor(255, 255, 255) << 16.01;
    QTest::newRow("mid grey on white")     << QColor(128, 128, 128) << QColor(255, 255, 255) << 3.949;
    // clang-format on
}

void TestWindowKit::contrastRatioAsTheGuidelinesReckonIt()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ContrastRatio(one, other) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(one, other))));
}

void TestWindowKit::keypadEnterIsTheScreenReadersWhileOneRuns_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<bool>("acts");
    const int keypad = Qt::Key_Enter;
    const int enter = Qt::Key_Return;
    // clang-format off
    QTest::newRow("reading, Back: handed back")            << "reading" << "cmdOK"    << keypad << true  << false;
    QTest::newRow("reading, interpretation: handed back")  << "reading" << "txtDesc"  << keypad << true  << false;
    QTest::newRow("main, text box: handed back")           << "main"    << "txtName"  << keypad << true  << false;
    QTest::newRow("exit, Exit: handed back")               << "exit"    << "cmdClose" << keypad << true  << false;
    QTest::newRow("main, text box: Enter handed back")     << "main"    << "txtName"  << enter  << true  << true;
    QTest::newRow("reading, Back: no screen reader")       << "reading" << "cmdOK"    << keypad << false << true;
    QTest::newRow("main, text box: no screen reader")      << "main"    << "txtName"  << keypad << false << true;
    // clang-format on
}

// Keypad Enter is a screen reader's command. Qt's accessibility bridge offers the screen reader
// each key from the window system and hands back, as a key event posted to the window, any it
// did not claim in time: while a screen reader runs, a keypad Enter handed back does nothing,
// whatever has the focus; other keys, and every key without a screen reader, keep their meaning.
void TestWindowKit::keypadEnterIsTheScreenReadersWhileOneRuns()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, screenReader);
    QFETCH(bool, acts);
    QPointer<QWidget> shown = OpenShownWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* focused = shown->findChild<QWidget*>(focus);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    // What the key would do: a line in the text box, a click on the focused button or on the
    // window's default button (the window closes or asks to go back).
    auto* text = qobject_cast<QPlainTextEdit*>(focused);
    const QString textBefore = text ? text->toPlainText() : QString();
    int clicks = 0;
    for (auto* button : shown->findChildren<QPushButton*>()) {
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    }
    QAccessible::setActive(screenReader);

    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // As the bridge hands a key back: a copy posted to the window.
    QCoreApplication::postEvent(shown->windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(shown->windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, key, modifiers));
    QCoreApplication::processEvents();

    const bool acted = clicks > 0 || (text && text->toPlainText() != textBefore);
    QCOMPARE(acted, acts);
}

void TestWindowKit::messageBoxIconsAreSharp_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("information") << int(QMessageBox::Information);
    QTest::newRow("error") << int(QMessageBox::Critical);
}

// Also run at 2 times (see CMakeLists.txt), where the look's own 32-pixel icons were shown
// blown up.
void TestWindowKit::messageBoxIconsAreSharp()
{
    QFETCH(int, icon);
    MessageBoxes::ScriptedAnswers answers(QMessageBox::Ok);
    if (icon == QMessageBox::Critical) {
        MessageBoxes::Error(nullptr, QStringLiteral("text"));
    } else {
        MessageBoxes::Information(nullptr, QStringLiteral("text"));
    }
    QCOMPARE(answers.seen.size(), 1);
    const MessageBoxes::Message& shown = answers.seen.first();
    QCOMPARE(int(shown.icon), icon);
    const qreal ratio = qApp->devicePixelRatio();
    QCOMPARE(shown.picture.devicePixelRatio(), ratio);
    QCOMPARE(shown.picture.size(), QSize(32, 32) * ratio);
}

void TestWindowKit::scrollBarArrowsStandOut_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("name box") << "main" << "txtName";
    QTest::newRow("interpretation") << "reading" << "txtDesc";
    QTest::newRow("referral message") << "exit" << "txtMessage";
    // clang-format on
}

void TestWindowKit::scrollBarArrowsStandOut()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    auto* area = Control<QAbstractScrollArea>(window, box);
    // The interpretation's bar is greyed while the whole text is in view; a long text gives
    // it something to move.
    if (auto* text = qobject_cast<QPlainTextEdit*>(area); text && text->isReadOnly()) {
        text->setPlainText(QStringLiteral("line\n").repeated(40));
    }
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->isEnabled());
    // The middle of the top arrow button: its arrow on its face.
    const QImage button = bar->grab(QRect(0, 0, bar->width(), bar->width())).toImage();
    const QRect middle = button.rect().adjusted(3, 3, -3, -3);
    int lightest = 0;
    int darkest = 255;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            lightest = qMax(lightest, qGray(button.pixel(x, y)));
            darkest = qMin(darkest, qGray(button.pixel(x, y)));
        }
    }
    QVERIFY2(lightest - darkest >= 64,
             qPrintable(QStringLiteral("arrow %1 on face %2").arg(darkest).arg(lightest)));
}

void TestWindowKit::scrollBarsShowTheirEdgeLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("name box") << "main" << "txtName";
    QTest::newRow("interpretation") << "reading" << "txtDesc";
    // clang-format on
}

// Also run at 1.25 and 1.5 times (see CMakeLists.txt): there a bar can start halfway through a
// device pixel.
void TestWindowKit::scrollBarsShowTheirEdgeLine()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QWidget* shown = OpenShownWindow(window);
    const QScrollBar* bar = shown->findChild<QAbstractScrollArea*>(box)->verticalScrollBar();
    // The whole window, so the bar stands where the window places it among device pixels:
    // from the whole one nearest its logical edge.
    const QImage picture = shown->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QPoint topLeft = bar->mapTo(shown, QPoint(0, 0));
    const int row = qRound((topLeft.y() + bar->height() / 2) * ratio);
    const int edge = qGray(picture.pixel(qRound(topLeft.x() * ratio), row));
    const int face = qGray(picture.pixel(qRound((topLeft.x() + bar->width() / 2) * ratio), row));
    QVERIFY2(
        face - edge >= 40,
        qPrintable(
            QStringLiteral("edge %1 beside face %2 at scale %3").arg(edge).arg(face).arg(ratio)));
}

// Also run at 1.25, 1.5 and 2 times (see CMakeLists.txt), where the screen asks for larger sizes.
void TestWindowKit::programIconHasEverySizeTheScreenAsksFor()
{
    const QIcon icon = ProgramIcon();
    QList<int> sizes;
    for (const QSize size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sizes << size.width();
        const QImage drawn(QStringLiteral(ZODARA_ICONS "/zodara-%1.png").arg(size.width()));
        QCOMPARE(icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
    std::sort(sizes.begin(), sizes.end());
    // Title bars ask for up to 64 pixels at 100 %, and as many more device pixels when scaled.
    const int largestWanted = qCeil(64 * qApp->devicePixelRatio());
    const QList<int> expected = {16, 22, 24, 32, 48, 64, 128, 256};
    const auto enough = std::find_if(expected.begin(), expected.end(),
                                     [&](int size) { return size >= largestWanted; });
    QCOMPARE(sizes, QList<int>(expected.begin(), enough + 1));
}

QTEST_MAIN(TestWindowKit)
#include "test_window_kit.moc"
