// Odd and hostile text in the main window: whatever is pasted, the program keeps running and
// the reading number is that of the capital letters A to Z in it.
#include "TestSupport.h"
#include "app/ProgramWindows.h"
#include "windows/MainWindow.h"
#include "windows/NameBox.h"
#include "windows/ReadingWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pastedTextGivesItsReading_data();
    void pastedTextGivesItsReading();
    void pastedTextIsKeptExactly_data();
    void pastedTextIsKeptExactly();
    void pasteLeavingTooLongALineIsRefused_data();
    void pasteLeavingTooLongALineIsRefused();

private:
    // A main window of its own, shown, with the focus in its name box, which holds `text`.
    NameBox* ShowNameBoxHolding(const QString& text);

    std::unique_ptr<ProgramWindows> windows_;
    QPointer<MainWindow> main_;
};

namespace {

// The piece repeated as often as it takes to make the text at least totalLength long.
QString Repeated(const QString& piece, qsizetype totalLength)
{
    return piece.repeated((totalLength + piece.size() - 1) / piece.size());
}

} // namespace

void TestHostileInput::initTestCase()
{
    PrepareTestApplication();
}

void TestHostileInput::cleanup()
{
    windows_.reset();
    delete main_;
    QList<QPointer<ReadingWindow>> displays;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* display = qobject_cast<ReadingWindow*>(widget)) {
            displays.append(display);
        }
    }
    qDeleteAll(displays);
}

void TestHostileInput::pastedTextGivesItsReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    const QChar nul(0);
    // clang-format off
    QTest::newRow("NUL characters") << QString(QStringLiteral("JO") + nul + QStringLiteral("HN") + nul) << "20";
    QTest::newRow("lone surrogates") << QStringLiteral("MARY") + QChar(0xD800) + QStringLiteral("ANN") + QChar(0xDFFF) << "32";
    QTest::newRow("right-to-left text") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD SMITH \u0645\u0631\u062D\u0628\u0627") << "24";
    QTest::newRow("bidi controls") << QStringLiteral("\u202EHTIMS NHOJ\u202C") << "44";
    QTest::newRow("emoji") << QStringLiteral("JOHN \U0001F600\U0001F52E SMITH \U0001F468\u200D\U0001F469") << "44";
    // 100,000 A's sum to 100,000.
    QTest::newRow("100,000 line breaks") << Repeated(QStringLiteral("A\n"), 200000) << "280";
    // 11,111 times SHOULD I (34) and an S (1) sum to 377,775.
    QTest::newRow("a line as long as a paste may leave") << Repeated(QStringLiteral("SHOULD I "), NameBox::kLongestLine).first(NameBox::kLongestLine) << "135";
    // clang-format on
}

void TestHostileInput::pastedTextGivesItsReading()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    windows_ = std::make_unique<ProgramWindows>(FixedDraw(0.0f), std::chrono::milliseconds(0));
    main_ = windows_->ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main_));

    QApplication::clipboard()->setText(text);
    auto* box = main_->findChild<NameBox*>(QStringLiteral("txtName"));
    box->setFocus();
    box->paste();
    QVERIFY(!box->toPlainText().isEmpty());

    QSignalSpy shown(main_.data(), &MainWindow::readingReady);
    main_->RequestReading();
    QTRY_COMPARE(shown.count(), 1);
    QWidget* display = FindWindow(QStringLiteral("frmDisplay"));
    QVERIFY(display);
    QCOMPARE(display->findChild<QLabel*>(QStringLiteral("lblNumber"))->text(), number);
}

void TestHostileInput::pastedTextIsKeptExactly_data()
{
    // clang-format off
    QTest::addColumn<QString>("before"); // already in the box, the paste goes after it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept"); // the box's whole text afterwards
    QTest::newRow("short line") << QString() << QStringLiteral("JOHN SMITH") << QStringLiteral("JOHN SMITH");
    QTest::newRow("onto a line with text") << QStringLiteral("JOHN ") << QStringLiteral("SMITH") << QStringLiteral("JOHN SMITH");
    QTest::newRow("no-break spaces and a line separator") << QString() << QStringLiteral("JOHN\u00A0SMITH\u2028ANN") << QStringLiteral("JOHN\u00A0SMITH\u2028ANN");
    QTest::newRow("emoji") << QString() << QStringLiteral("\U0001F600 JOHN \U0001F52E") << QStringLiteral("\U0001F600 JOHN \U0001F52E");
    QTest::newRow("lines") << QString() << QStringLiteral("FIRST\nMIDDLE\n\nLAST") << QStringLiteral("FIRST\nMIDDLE\n\nLAST");
    QTest::newRow("CR LF is one line break") << QString() << QStringLiteral("FIRST\r\nLAST") << QStringLiteral("FIRST\nLAST");
    QTest::newRow("long line of words") << QString() << Repeated(QStringLiteral("SHOULD I GO "), 9000) << Repeated(QStringLiteral("SHOULD I GO "), 9000);
    // clang-format on
}

NameBox* TestHostileInput::ShowNameBoxHolding(const QString& text)
{
    main_ = new MainWindow(FixedDraw(0.0f));
    main_->show();
    if (!QTest::qWaitForWindowExposed(main_)) {
        return nullptr;
    }
    auto* box = main_->findChild<NameBox*>(QStringLiteral("txtName"));
    box->setFocus();
    box->setPlainText(text);
    return box;
}

// What text() gives, what a copy puts on the clipboard and what a screen reader reads are the
// same characters: those typed and pasted.
void TestHostileInput::pastedTextIsKeptExactly()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    NameBox* box = ShowNameBoxHolding(before);
    QVERIFY(box);
    box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(text);
    box->paste();

    QCOMPARE(box->text(), kept);
    QApplication::clipboard()->clear();
    box->selectAll();
    box->copy();
    QCOMPARE(QApplication::clipboard()->text(), kept);
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(box)->textInterface();
    QVERIFY(read);
    QCOMPARE(read->characterCount(), kept.size());
    QCOMPARE(read->text(0, read->characterCount()), kept);
}

void TestHostileInput::pasteLeavingTooLongALineIsRefused_data()
{
    const qsizetype limit = NameBox::kLongestLine;
    // clang-format off
    QTest::addColumn<QString>("before"); // already in the box
    QTest::addColumn<int>("cursor");     // where the paste goes
    QTest::addColumn<QString>("text");
    QTest::newRow("one line, one character too many") << QString() << 0 << Repeated(QStringLiteral("SHOULD I "), limit + 1).first(limit + 1);
    QTest::newRow("20 MB on one line") << QString() << 0 << Repeated(QStringLiteral("ZODARA"), 10 * 1024 * 1024);
    QTest::newRow("first line joins the text before the cursor") << QString(limit / 2, QLatin1Char('X')) << int(limit / 2) << QString(limit / 2 + 1, QLatin1Char('Y')) + QStringLiteral("\nSHORT");
    QTest::newRow("last line joins the text after the cursor") << QString(limit / 2, QLatin1Char('X')) << 0 << QStringLiteral("SHORT\n") + QString(limit / 2 + 1, QLatin1Char('Y'));
    // clang-format on
}

void TestHostileInput::pasteLeavingTooLongALineIsRefused()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    NameBox* box = ShowNameBoxHolding(before);
    QVERIFY(box);
    QTextCursor place = box->textCursor();
    place.setPosition(cursor);
    box->setTextCursor(place);
    QApplication::clipboard()->setText(text);

    MessageBoxes::ScriptedAnswers answers(QMessageBox::Ok);
    box->paste();

    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen.first().text,
             QStringLiteral("The pasted text is too long. A line in this box holds at most "
                            "100,000 characters."));
    QCOMPARE(answers.seen.first().icon, QMessageBox::Information);
    QCOMPARE(box->text(), before);
    QCOMPARE(box->textCursor().position(), cursor);
}

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
