// The reading window: what it shows of a reading, its keys and menus, the interpretation box
// that never hands its text to the clipboard, and its place on the screen.

#include "TestSupport.h"

#include "engine/Reading.h"
#include "kit/Look.h"
#include "windows/ReadingWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>

class TestReadingWindow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void showsTheReading_data();
    void showsTheReading();
    void opensCentredWithTheFocusOnBack();
    void picturesAreSharpAtEveryScale_data();
    void picturesAreSharpAtEveryScale();
    void pictureIsNamedByWhatItShows_data();
    void pictureIsNamedByWhatItShows();

    void keysChooseBackOrExit_data();
    void keysChooseBackOrExit();
    void fileMenuChoosesBackOrExit_data();
    void fileMenuChoosesBackOrExit();

    void interpretationIsSelectableButReadOnly();
    void interpretationShowsWholeLines_data();
    void interpretationShowsWholeLines();
    void noKeyIsTakenBeforeAssistiveTechnology();
    void interpretationCaretFollowsTheKeys_data();
    void interpretationCaretFollowsTheKeys();
    void interpretationBoxHasCleanEdges_data();
    void interpretationBoxHasCleanEdges();
    void scrolledInterpretationShowsNothingOfTheLineAbove_data();
    void scrolledInterpretationShowsNothingOfTheLineAbove();
    void interpretationScrolledToTheEndOnScreenHasACleanTopRow_data();
    void interpretationScrolledToTheEndOnScreenHasACleanTopRow();
    void interpretationScrollHandleStandsOut_data();
    void interpretationScrollHandleStandsOut();
    void interpretationNeverReachesTheClipboard_data();
    void interpretationNeverReachesTheClipboard();

    void menusHoldTheirItemsInOrder();
    void menuItemsOpenTheirPages_data();
    void menuItemsOpenTheirPages();

private:
    // A fresh reading window showing the reading of a number, shown and active.
    ReadingWindow* OpenReading(std::int16_t number, float pictureDraw = 0.0f);
};

void TestReadingWindow::initTestCase()
{
    PrepareTestApplication();
}

void TestReadingWindow::cleanup()
{
    QVERIFY(DeleteAllWindows());
}

ReadingWindow* TestReadingWindow::OpenReading(std::int16_t number, float pictureDraw)
{
    auto* display = new ReadingWindow;
    display->ShowReading(MakeReading(number, FixedDraw(pictureDraw)));
    display->ShowCentred();
    if (!QTest::qWaitForWindowActive(display)) {
        qWarning("the reading window did not become active");
    }
    return display;
}

void TestReadingWindow::showsTheReading_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("pictureDraw");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("hasInterpretation");
    QTest::addColumn<QString>("spokenHeading");
    QTest::newRow("first degree, first picture") << 1 << 0.0f << "1\u00BA Aries" << true << "1 degree Aries";
    QTest::newRow("number is not the degree") << 44 << 0.5f << "14\u00BA Taurus" << true << "14 degrees Taurus";
    QTest::newRow("empty interpretation") << 174 << 0.3f << "24\u00BA Virgo" << false << "24 degrees Virgo";
    QTest::newRow("last degree, last picture") << 360 << 0.99999994f << "30\u00BA Pisces" << true << "30 degrees Pisces";
    // clang-format on
}

void TestReadingWindow::showsTheReading()
{
    QFETCH(int, number);
    QFETCH(float, pictureDraw);
    QFETCH(QString, heading);
    QFETCH(bool, hasInterpretation);
    QFETCH(QString, spokenHeading);
    const Reading reading = MakeReading(static_cast<std::int16_t>(number), FixedDraw(pictureDraw));
    ReadingWindow* display = OpenReading(static_cast<std::int16_t>(number), pictureDraw);

    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblName"))->text(), heading);
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(),
             QString::number(number));
    const QString symbol =
        display->findChild<QLabel*>(QStringLiteral("lblSabianSymbolMeaning"))->text();
    QVERIFY(!symbol.isEmpty());
    QCOMPARE(symbol, QString::fromStdString(reading.Symbol));
    const QString interpretation =
        display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"))->toPlainText();
    QCOMPARE(!interpretation.isEmpty(), hasInterpretation);
    QCOMPARE(interpretation, QString::fromStdString(reading.Interpretation));
    const auto* picture = display->findChild<QLabel*>(QStringLiteral("picSabian"));
    QCOMPARE(picture->pixmap().size(), QSize(125, 150));
    QCOMPARE(picture->pixmap().devicePixelRatio(), picture->devicePixelRatioF());

    // What a screen reader says: the degree in words; the number once, as it stands after the
    // label "Number"; the whole reading once, as the window's description, said as it opens;
    // and Back, which has the focus then, as just Back.
    // A sentence of its own, which never runs into the symbol.
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblName"))->accessibleName(),
             spokenHeading + QLatin1Char('.'));
    QCOMPARE(QAccessible::queryAccessibleInterface(
                 display->findChild<QLabel*>(QStringLiteral("lblNumber")))
                 ->text(QAccessible::Name),
             QString::number(number));
    QCOMPARE(
        display->accessibleDescription(),
        QStringLiteral("Zodara Reading: %1. %2 Number %3.").arg(spokenHeading, symbol).arg(number));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QVERIFY(QApplication::focusWidget()->accessibleDescription().isEmpty());
}

void TestReadingWindow::pictureIsNamedByWhatItShows_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("shows");
    // The draw that gives each picture, and a word of what that picture shows.
    const char* const shown[] = {"starry night", "full moon", "crystal ball", "zodiac wheel",
                                 "candles",      "eye",       "tarot card",   "orrery"};
    for (int index = 1; index <= 8; ++index) {
        QTest::addRow("picture %d", index)
            << (index - 0.5f) / 8 << QString::fromLatin1(shown[index - 1]);
    }
}

void TestReadingWindow::pictureIsNamedByWhatItShows()
{
    QFETCH(float, draw);
    QFETCH(QString, shows);
    ReadingWindow* display = OpenReading(44, draw);
    auto* picture = display->findChild<QLabel*>(QStringLiteral("picSabian"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Graphic);
    QVERIFY2(spoken->text(QAccessible::Name).contains(shows),
             qPrintable(spoken->text(QAccessible::Name)));
}

void TestReadingWindow::picturesAreSharpAtEveryScale_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("drawnAs"); // the file shown as it is; empty: smoothed from 2x
    QTest::newRow("100 %") << 1.0 << QSize(125, 150) << "sabian-%1.jpg";
    QTest::newRow("125 %") << 1.25 << QSize(156, 188) << "";
    QTest::newRow("150 %") << 1.5 << QSize(188, 225) << "";
    QTest::newRow("200 %") << 2.0 << QSize(250, 300) << "sabian-%1@2x.jpg";
    QTest::newRow("300 %") << 3.0 << QSize(375, 450) << "";
}

void TestReadingWindow::picturesAreSharpAtEveryScale()
{
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    QFETCH(QString, drawnAs);
    for (int index = 1; index <= 8; ++index) {
        const QPixmap picture = ReadingPicture(index, ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(125, 150));
        if (!drawnAs.isEmpty()) {
            const QImage drawn(QStringLiteral(":/pictures/") + drawnAs.arg(index));
            QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                     drawn.convertToFormat(QImage::Format_RGB32));
        }
    }
}

void TestReadingWindow::opensCentredWithTheFocusOnBack()
{
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (std::int16_t number : {44, 300}) {
        QPointer<ReadingWindow> display = OpenReading(number);
        QCOMPARE(display->centralWidget()->size(), QSize(680, 441));
        // The window frame is not known before the first show, so the window may stand off
        // the middle by the frame's border.
        const QPoint offCentre = display->frameGeometry().center() - centre;
        QVERIFY2(qAbs(offCentre.x()) <= 3 && qAbs(offCentre.y()) <= 3,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(QApplication::focusWidget(),
                 display->findChild<QWidget*>(QStringLiteral("cmdOK")));
        // Where the user leaves a window does not matter to the next one.
        display->move(display->pos() + QPoint(120, 70));
        display->Discard();
        QTRY_VERIFY(!display);
    }
}

void TestReadingWindow::keysChooseBackOrExit_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus"); // empty: where the window put it on opening
    QTest::addColumn<bool>("back");
    QTest::newRow("Enter right after opening") << int(Qt::Key_Return) << 0 << "" << true;
    QTest::newRow("keypad Enter on Back") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "cmdOK" << true;
    QTest::newRow("Enter in the interpretation") << int(Qt::Key_Return) << 0 << "txtDesc" << false;
    QTest::newRow("Enter on the picture") << int(Qt::Key_Return) << 0 << "picSabian" << false;
    QTest::newRow("Enter on Exit") << int(Qt::Key_Return) << 0 << "cmdExit" << false;
    QTest::newRow("keypad Enter in the interpretation") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "txtDesc" << false;
    QTest::newRow("Esc right after opening") << int(Qt::Key_Escape) << 0 << "" << false;
    QTest::newRow("Esc in the interpretation") << int(Qt::Key_Escape) << 0 << "txtDesc" << false;
    QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier) << "txtDesc" << true;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << "" << false;
    // clang-format on
}

void TestReadingWindow::keysChooseBackOrExit()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, back);
    QPointer<ReadingWindow> display = OpenReading(44);
    QSignalSpy backRequested(display.data(), &ReadingWindow::backRequested);
    QSignalSpy unloading(display.data(), &ReadingWindow::unloading);
    if (!focus.isEmpty()) {
        display->findChild<QWidget*>(focus)->setFocus();
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (back) {
        // Back is the main window's business: the reading window waits to be discarded.
        QTRY_COMPARE(backRequested.count(), 1);
        DeliverPendingEvents();
        QCOMPARE(unloading.count(), 0);
        QVERIFY(display && display->isVisible());
    } else {
        QTRY_COMPARE(unloading.count(), 1);
        QTRY_VERIFY(!display);
        QCOMPARE(backRequested.count(), 0);
    }
}

void TestReadingWindow::fileMenuChoosesBackOrExit_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("back");
    QTest::newRow("Back") << "mnuFileBack" << true;
    QTest::newRow("Exit") << "mnuExit" << false;
}

void TestReadingWindow::fileMenuChoosesBackOrExit()
{
    QFETCH(QString, item);
    QFETCH(bool, back);
    QPointer<ReadingWindow> display = OpenReading(44);
    QSignalSpy backRequested(display.data(), &ReadingWindow::backRequested);
    QSignalSpy unloading(display.data(), &ReadingWindow::unloading);
    display->findChild<QAction*>(item)->trigger();
    QCOMPARE(backRequested.count(), back ? 1 : 0);
    QCOMPARE(unloading.count(), back ? 0 : 1);
    if (back) {
        QVERIFY(display && display->isVisible());
    } else {
        QTRY_VERIFY(!display);
    }
}

void TestReadingWindow::interpretationIsSelectableButReadOnly()
{
    ReadingWindow* display = OpenReading(44);
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    const QString interpretation = interpretationBox->toPlainText();
    QVERIFY(interpretationBox->isReadOnly());
    QCOMPARE(interpretationBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QWidget* area = interpretationBox->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(area, QPoint(area->width() - 5, 30));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 5, 30));
    QVERIFY(interpretationBox->textCursor().hasSelection());
    QTest::keyClick(interpretationBox, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(interpretationBox->textCursor().selection().toPlainText(), interpretation);

    QTest::keyClicks(interpretationBox, QStringLiteral("xyz"));
    QTest::keyClick(interpretationBox, Qt::Key_Backspace);
    QTest::keyClick(interpretationBox, Qt::Key_Delete);
    QTest::keyClick(interpretationBox, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(interpretationBox->toPlainText(), interpretation);
}

void TestReadingWindow::interpretationShowsWholeLines_data()
{
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("scrolledBy"); // lines; -1 scrolls to the end
    QTest::addColumn<bool>("endShown");
    // Reading 44 once showed five lines and a cut sixth, "need.".
    QTest::newRow("reading 44") << 1 << 0 << true;
    QTest::newRow("long text, at the top") << 3 << 0 << false;
    QTest::newRow("long text, one line down") << 3 << 1 << false;
    QTest::newRow("long text, at the end") << 3 << -1 << true;
}

void TestReadingWindow::interpretationShowsWholeLines()
{
    QFETCH(int, repeats);
    QFETCH(int, scrolledBy);
    QFETCH(bool, endShown);
    ReadingWindow* display = OpenReading(44);
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    QCOMPARE(interpretationBox->geometry(), QRect(16, 80, 441, 81));
    const QString interpretation = interpretationBox->toPlainText();
    interpretationBox->setPlainText(QStringList(repeats, interpretation).join(QLatin1Char(' ')));
    QScrollBar* scrollBar = interpretationBox->verticalScrollBar();
    QVERIFY(repeats == 1 || scrollBar->maximum() > 1);
    // Reading 44 once offered one step of scrolling, onto an empty line.
    QCOMPARE(scrollBar->maximum() == 0, repeats == 1);
    QCOMPARE(scrollBar->isEnabled(), repeats > 1);
    scrollBar->setValue(scrolledBy < 0 ? scrollBar->maximum() : scrolledBy);

    const int areaHeight = interpretationBox->viewport()->height();
    QStringList shown;
    bool lastLineShown = false;
    const QTextBlock block = interpretationBox->document()->firstBlock();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + line.textStart());
        const QRect box(interpretationBox->cursorRect(cursor).topLeft(),
                        QSize(1, static_cast<int>(line.height())));
        const int rowsInView = qMin(box.bottom(), areaHeight - 1) - qMax(box.top(), 0) + 1;
        // A single row at a line's edge is the empty space between lines, no part of the text.
        if (rowsInView > 1) {
            const QString text = block.text().mid(line.textStart(), line.textLength());
            QVERIFY2(rowsInView == box.height(),
                     qPrintable(QStringLiteral("%1 of %2 rows of \"%3\"")
                                    .arg(rowsInView)
                                    .arg(box.height())
                                    .arg(text)));
            shown << text;
            lastLineShown = i == layout->lineCount() - 1;
        }
    }
    QVERIFY(shown.size() >= 5);
    // Whatever does not fit is reached by scrolling.
    QCOMPARE(lastLineShown, endShown);
}

void TestReadingWindow::noKeyIsTakenBeforeAssistiveTechnology()
{
    // Qt hands a shortcut its key before a screen reader has seen it.
    ReadingWindow* display = OpenReading(44);
    QVERIFY(display->findChildren<QShortcut*>().isEmpty());
}

void TestReadingWindow::interpretationCaretFollowsTheKeys_data()
{
    // clang-format off
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("line");     // the line of the interpretation the caret is on
    QTest::addColumn<int>("column");   // -1: the end of that line's text
    QTest::addColumn<int>("selected"); // characters selected

    QTest::newRow("Right") << QKeySequence(Qt::Key_Right) << 0 << 1 << 0;
    QTest::newRow("Down") << QKeySequence(Qt::Key_Down) << 1 << 0 << 0;
    QTest::newRow("Down, Down, Up") << QKeySequence(Qt::Key_Down, Qt::Key_Down, Qt::Key_Up) << 1 << 0 << 0;
    QTest::newRow("End") << QKeySequence(Qt::Key_End) << 0 << -1 << 0;
    QTest::newRow("Down, Home") << QKeySequence(Qt::Key_Down, Qt::Key_Home) << 1 << 0 << 0;
    QTest::newRow("Ctrl+End, Ctrl+Home") << QKeySequence(Qt::ControlModifier | Qt::Key_End, Qt::ControlModifier | Qt::Key_Home) << 0 << 0 << 0;
    QTest::newRow("Ctrl+Right") << QKeySequence(Qt::ControlModifier | Qt::Key_Right) << 0 << static_cast<int>(QStringLiteral("Kindness ").size()) << 0;
    QTest::newRow("Shift+End selects") << QKeySequence(Qt::ShiftModifier | Qt::Key_End) << 0 << -1 << -1;
    // clang-format on
}

void TestReadingWindow::interpretationCaretFollowsTheKeys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, selected);
    const QString elsewhere = QStringLiteral("copied in another program");
    QGuiApplication::clipboard()->setText(elsewhere);
    ReadingWindow* display = OpenReading(20); // "Kindness in hard times ..."
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    interpretationBox->setFocus(Qt::TabFocusReason);
    // The caret is drawn, and a screen reader told where it stands.
    QVERIFY(interpretationBox->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QSignalSpy moved(interpretationBox, &QPlainTextEdit::cursorPositionChanged);

    for (int i = 0; i < keys.count(); ++i) {
        QTest::keyClick(interpretationBox, keys[i].key(), keys[i].keyboardModifiers());
    }

    const QTextCursor caret = interpretationBox->textCursor();
    const QTextLayout* layout = caret.block().layout();
    const QTextLine caretLine = layout->lineForTextPosition(caret.positionInBlock());
    QCOMPARE(caretLine.lineNumber(), line);
    // The end of a wrapped line is before the space at which it wraps.
    const QString lineText =
        caret.block().text().mid(caretLine.textStart(), caretLine.textLength());
    const int expectedColumn = column >= 0
        ? column
        : static_cast<int>(lineText.size() - (lineText.endsWith(QLatin1Char(' ')) ? 1 : 0));
    QCOMPARE(caret.positionInBlock() - caretLine.textStart(), expectedColumn);
    const int expectedSelection = selected < 0 ? expectedColumn : selected;
    QCOMPARE(caret.selectionEnd() - caret.selectionStart(), expectedSelection);
    QVERIFY(moved.count() > 0 || (line == 0 && column == 0));
    QCOMPARE(QGuiApplication::clipboard()->text(), elsewhere);
    QVERIFY(display->isVisible());
}

namespace {

// How often a line of device pixels turns from light to dark or back.
int LightDarkChanges(const QImage& picture, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    int changes = 0;
    bool light = qGray(picture.pixel(from)) > 128;
    for (QPoint at = from; at != to; at += step) {
        const bool lightHere = qGray(picture.pixel(at + step)) > 128;
        changes += lightHere != light;
        light = lightHere;
    }
    return changes;
}

} // namespace

void TestReadingWindow::interpretationBoxHasCleanEdges_data()
{
    QTest::addColumn<int>("repeats");
    QTest::newRow("text that fits") << 1;
    QTest::newRow("text that scrolls") << 3;
}

// Also run at 1.25, 1.5 and 2 times (see CMakeLists.txt), where the look's own lines along the
// edge once left a dark and a light row along the bottom and notches at the corners.
void TestReadingWindow::interpretationBoxHasCleanEdges()
{
    QFETCH(int, repeats);
    ReadingWindow* display = OpenReading(44);
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    interpretationBox->setPlainText(
        QStringList(repeats, interpretationBox->toPlainText()).join(QLatin1Char(' ')));
    const QImage picture = display->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect box(interpretationBox->mapTo(display, QPoint(0, 0)), interpretationBox->size());
    const QRect bar(interpretationBox->verticalScrollBar()->mapTo(display, QPoint(0, 0)),
                    interpretationBox->verticalScrollBar()->size());
    auto device = [ratio](int x, int y) { return QPoint(qRound(x * ratio), qRound(y * ratio)); };

    // From the dark frame around, through the white margin left of the text, out again: one
    // change at each edge and nothing else.
    const int margin = box.left() + 2;
    QCOMPARE(
        LightDarkChanges(picture, device(margin, box.top() - 2), device(margin, box.bottom() + 2)),
        2);
    // Along the empty row above the text, from the frame to the scroll bar.
    const int aboveText = box.top() + interpretationBox->frameWidth();
    QCOMPARE(LightDarkChanges(picture, device(box.left() - 2, aboveText),
                              device(bar.left() - 1, aboveText)),
             1);
    // From the scroll bar's face out through the box's right edge, and down through its bottom.
    const QPoint face = bar.center();
    QCOMPARE(
        LightDarkChanges(picture, device(face.x(), face.y()), device(box.right() + 2, face.y())),
        1);
    QCOMPARE(LightDarkChanges(picture, device(bar.left() + 2, bar.bottom() - 2),
                              device(bar.left() + 2, box.bottom() + 2)),
             1);
}

void TestReadingWindow::scrolledInterpretationShowsNothingOfTheLineAbove_data()
{
    QTest::addColumn<int>("scrolledBy"); // lines; -1 scrolls to the end
    QTest::newRow("one line down") << 1;
    QTest::newRow("at the end") << -1;
}

// Also run at 1.25, 1.5 and 2 times (see CMakeLists.txt), where the bottoms of the hidden line's
// letters once showed as specks under the box's top edge.
void TestReadingWindow::scrolledInterpretationShowsNothingOfTheLineAbove()
{
    QFETCH(int, scrolledBy);
    ReadingWindow* display = OpenReading(44);
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    interpretationBox->setPlainText(
        QStringList(3, interpretationBox->toPlainText()).join(QLatin1Char(' ')));
    QScrollBar* scrollBar = interpretationBox->verticalScrollBar();
    scrollBar->setValue(scrolledBy < 0 ? scrollBar->maximum() : scrolledBy);

    const QImage area = interpretationBox->viewport()->grab().toImage();
    const qreal ratio = area.devicePixelRatio();
    const int firstLineTop =
        interpretationBox->cursorRect(interpretationBox->cursorForPosition(QPoint(4, 2))).top();
    QVERIFY(firstLineTop >= 1);
    const QRgb base = interpretationBox->palette().color(QPalette::Base).rgb();
    // Every device row wholly above the first line shown is empty.
    const int emptyRows = static_cast<int>(std::floor(firstLineTop * ratio));
    for (int y = 0; y < emptyRows; ++y) {
        for (int x = 0; x < area.width(); ++x) {
            QVERIFY2(area.pixel(x, y) == base,
                     qPrintable(QStringLiteral("a speck at %1,%2 of %3 empty rows")
                                    .arg(x)
                                    .arg(y)
                                    .arg(emptyRows)));
        }
    }
}

void TestReadingWindow::interpretationScrolledToTheEndOnScreenHasACleanTopRow_data()
{
    QTest::addColumn<bool>("wheel"); // else Ctrl+End
    QTest::newRow("Ctrl+End") << false;
    QTest::newRow("mouse wheel") << true;
}

// What the screen shows, not a fresh drawing of the box: scrolling moves the pixels already
// drawn and draws only what comes into view, and the bottoms of the letters of a line that moved
// up once stayed in the empty row along the top (while the box has the focus, the ring above it
// makes Qt draw it afresh instead). Record 210 has the longest interpretation. Run at 1.25, 1.5
// and 2 times (see CMakeLists.txt), where the row shares device pixels with the line above.
void TestReadingWindow::interpretationScrolledToTheEndOnScreenHasACleanTopRow()
{
    QFETCH(bool, wheel);
    ReadingWindow* display = OpenReading(210);
    auto* txtDesc = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    QScrollBar* scrollBar = txtDesc->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    // The wheel scrolls the box while the focus stays on Back.
    if (!wheel) {
        txtDesc->setFocus(Qt::TabFocusReason);
    }
    QTest::qWait(50);
    if (wheel) {
        const QPointF inside = QPointF(txtDesc->viewport()->rect().center());
        for (int notch = 0; notch < 10 && scrollBar->value() < scrollBar->maximum(); ++notch) {
            QWheelEvent down(inside, txtDesc->viewport()->mapToGlobal(inside), QPoint(),
                             QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                             false);
            QCoreApplication::sendEvent(txtDesc->viewport(), &down);
            QTest::qWait(20);
        }
    } else {
        QTest::keyClick(txtDesc, Qt::Key_End, Qt::ControlModifier);
    }
    QCOMPARE(scrollBar->value(), scrollBar->maximum());
    QTest::qWait(50);

    const qreal ratio = display->devicePixelRatioF();
    // The window's backing store holds what the screen shows, drawn in device pixels.
    QPaintDevice* drawn = display->backingStore()->paintDevice();
    QCOMPARE(drawn->devType(), int(QInternal::Image));
    const QImage screen = *static_cast<QImage*>(drawn);
    const QPoint viewport = txtDesc->viewport()->mapTo(display, QPoint(0, 0));
    const int firstLineTop = txtDesc->cursorRect(txtDesc->cursorForPosition(QPoint(4, 2))).top();
    const QRgb base = txtDesc->palette().color(QPalette::Base).rgb();
    // Every device row wholly above the first line shown is empty, across the text area.
    const int top = qCeil(viewport.y() * ratio);
    const int emptyRows = qFloor((viewport.y() + firstLineTop) * ratio) - top;
    QVERIFY(emptyRows >= 1);
    const int left = qCeil(viewport.x() * ratio);
    const int right = qFloor((viewport.x() + txtDesc->viewport()->width()) * ratio);
    for (int y = top; y < top + emptyRows; ++y) {
        for (int x = left; x < right; ++x) {
            QVERIFY2(QColor(screen.pixel(x, y)).rgb() == base,
                     qPrintable(QStringLiteral("a speck at %1,%2").arg(x).arg(y)));
        }
    }
}

void TestReadingWindow::interpretationScrollHandleStandsOut_data()
{
    QTest::addColumn<QColor>("window"); // the desktop's window and button colour
    QTest::newRow("light desktop") << QColor(239, 239, 239);
    QTest::newRow("dark desktop") << QColor(53, 53, 53);
}

void TestReadingWindow::interpretationScrollHandleStandsOut()
{
    QFETCH(QColor, window);
    ReadingWindow* display = OpenReading(44);
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    interpretationBox->setPlainText(
        QStringList(3, interpretationBox->toPlainText()).join(QLatin1Char(' ')));
    QScrollBar* bar = interpretationBox->verticalScrollBar();
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, window);
    colours.setColor(QPalette::Button, window);
    bar->setPalette(colours);

    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarAddPage, bar);
    QVERIFY(!handle.isEmpty() && !track.isEmpty());
    const QImage picture = bar->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    auto at = [&](QPoint point) { return picture.pixelColor((QPointF(point) * ratio).toPoint()); };
    const QColor handleColour = at(handle.center());
    const QColor trackColour = at(track.center());
    QVERIFY2(
        ContrastRatio(handleColour, trackColour) >= 3.0,
        qPrintable(
            QStringLiteral("handle %1 on track %2").arg(handleColour.name(), trackColour.name())));
}

void TestReadingWindow::interpretationNeverReachesTheClipboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
}

void TestReadingWindow::interpretationNeverReachesTheClipboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QString elsewhere = QStringLiteral("copied in another program");
    QGuiApplication::clipboard()->setText(elsewhere);

    ReadingWindow* display = OpenReading(44);
    auto* interpretationBox = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDesc"));
    QWidget* area = interpretationBox->viewport();
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(area, QPoint(area->width() - 5, 30));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() - 5, 30));
    QVERIFY(interpretationBox->textCursor().hasSelection());
    QTest::keyClick(interpretationBox, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    DeliverPendingEvents();

    QCOMPARE(QGuiApplication::clipboard()->text(), elsewhere);
    QVERIFY(display->isVisible());
}

void TestReadingWindow::menusHoldTheirItemsInOrder()
{
    QMainWindow* window = OpenReading(44);
    QCOMPARE(
        MenuBarLines(window->menuBar()),
        QStringList({"mnuFile=&File", "  mnuFileBack=&Back", "  mnuExit=E&xit", "mnuHelp=&Help",
                     "  mnuOnline=&Online Help", "  mnuVisit=&Visit Us Online", "  mnuFileSep1=-",
                     "  mnuUpdate=&Check for Software Update", "  mnuFileSep2=-",
                     "  mnuAbout=&About Software", "mnuDonate=&Donate"}));
}

void TestReadingWindow::menuItemsOpenTheirPages_data()
{
    AddHelpAndDonateMenuRows();
}

void TestReadingWindow::menuItemsOpenTheirPages()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, address);
    ReadingWindow* display = OpenReading(44);
    QSignalSpy backRequested(display, &ReadingWindow::backRequested);
    QSignalSpy unloading(display, &ReadingWindow::unloading);
    AddressRecorder recorder;
    display->findChild<QAction*>(item)->trigger();
    QCOMPARE(recorder.addresses, QList<QByteArray>{address});
    QVERIFY(display->isVisible());
    QCOMPARE(backRequested.count() + unloading.count(), 0);
}

QTEST_MAIN(TestReadingWindow)
#include "test_reading_window.moc"
