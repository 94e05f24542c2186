// What the windows share in their looks, checked where the windows use it: frames with an
// etched border and their captions on the top line, the frames' names for a screen reader,
// and scroll bars that look like the desktop's whatever frame they sit in.

#include "TestSupport.h"

#include "WindowKit.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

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
    void captionStandsOnTheTopLine_data();
    void captionStandsOnTheTopLine();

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
    QVERIFY(DeleteAllWindows());
}

template <typename T> T* TestWindowKit::Control(const QString& window, const QString& name)
{
    return OpenShownWindow(window)->findChild<T*>(name);
}

void TestWindowKit::AddFrameRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main header") << "main" << "Frame2" << "";
    QTest::newRow("main content") << "main" << "Frame1" << "";
    QTest::newRow("main footer") << "main" << "Frame5" << "";
    QTest::newRow("reading header") << "reading" << "Frame2" << "";
    QTest::newRow("reading: Zodara Reading") << "reading" << "Frame1" << "Zodara Reading";
    QTest::newRow("reading: Sabian Symbol, inside Zodara Reading")
        << "reading" << "Frame3" << "Sabian Symbol";
    QTest::newRow("reading: number, inside Zodara Reading") << "reading" << "Frame4" << "";
    QTest::newRow("reading: picture, inside Zodara Reading") << "reading" << "Frame6" << "";
    QTest::newRow("reading footer") << "reading" << "Frame5" << "";
    QTest::newRow("exit: Refer A Friend") << "exit" << "Frame2" << "Refer A Friend";
    QTest::newRow("exit: Download Quellora") << "exit" << "Frame6" << "Download Quellora";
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

void TestWindowKit::captionStandsOnTheTopLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("frame");
    QTest::newRow("Zodara Reading") << "reading" << "Frame1";
    QTest::newRow("Sabian Symbol") << "reading" << "Frame3";
    QTest::newRow("Refer A Friend") << "exit" << "Frame2";
    QTest::newRow("Download Quellora") << "exit" << "Frame6";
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
    const QRect lower = Ink(picture, QRect(upper.left(), top + 2, upper.width(),
                                           captionHeight - top - 2), background);
    QVERIFY(!lower.isEmpty());
    // The line stops short of the caption on either side.
    for (const int row : {top, top + 1}) {
        QVERIFY(HasBackgroundBetween(picture, row, 2, upper.left() - 1, background));
        QVERIFY(HasBackgroundBetween(picture, row, upper.right() + 1, upper.right() + 6,
                                     background));
    }
}

void TestWindowKit::scrollBarArrowsStandOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("name box") << "main" << "txtName";
    QTest::newRow("interpretation") << "reading" << "txtDesc";
    QTest::newRow("referral message") << "exit" << "txtMessage";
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
    QVERIFY2(lightest - darkest >= 64, qPrintable(QStringLiteral("arrow %1 on face %2")
                                                      .arg(darkest)
                                                      .arg(lightest)));
}

void TestWindowKit::scrollBarsShowTheirEdgeLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("name box") << "main" << "txtName";
    QTest::newRow("interpretation") << "reading" << "txtDesc";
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
    QVERIFY2(face - edge >= 40, qPrintable(QStringLiteral("edge %1 beside face %2 at scale %3")
                                               .arg(edge)
                                               .arg(face)
                                               .arg(ratio)));
}

QTEST_MAIN(TestWindowKit)
#include "test_window_kit.moc"
