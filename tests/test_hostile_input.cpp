// Odd and hostile text in the main window: whatever is pasted, the program keeps running and
// the reading number is that of the capital letters A to Z in it.
#include "TestSupport.h"
#include "app/ProgramWindows.h"
#include "engine/LetterNumerology.h"
#include "windows/MainWindow.h"
#include "windows/NameBox.h"
#include "windows/ReadingWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QtTest>

#include <memory>

class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pastedTextGivesItsReading_data();
    void pastedTextGivesItsReading();
    void longLinesAreKeptAsPasted_data();
    void longLinesAreKeptAsPasted();

private:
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
    // 1,747,627 times ZODARA (29) sum to 50,681,183.
    QTest::newRow("20 MB on one line") << Repeated(QStringLiteral("ZODARA"), 10 * 1024 * 1024) << "23";
    // 1,165,085 times SHOULD I (34) sum to 39,612,890.
    QTest::newRow("20 MB of words") << Repeated(QStringLiteral("SHOULD I "), 10 * 1024 * 1024) << "290";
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

void TestHostileInput::longLinesAreKeptAsPasted_data()
{
    // clang-format off
    QTest::addColumn<QString>("before"); // already in the box, the paste goes after it
    QTest::addColumn<QString>("text");
    QTest::newRow("short line") << QString() << QStringLiteral("JOHN SMITH");
    QTest::newRow("long line of words") << QString() << Repeated(QStringLiteral("SHOULD I GO "), 9000);
    QTest::newRow("long line without a space") << QString() << Repeated(QStringLiteral("ZODARA"), 5000);
    QTest::newRow("long lines between short ones") << QString() << QStringLiteral("FIRST\n") + Repeated(QStringLiteral("AB "), 3000) + QStringLiteral("\nMIDDLE\n") + Repeated(QStringLiteral("CD"), 3000) + QStringLiteral("\nLAST");
    QTest::newRow("emoji, never split") << QString() << Repeated(QStringLiteral("\U0001F600"), 3000);
    QTest::newRow("pasted onto a line that is nearly full") << Repeated(QStringLiteral("X"), 1990) << Repeated(QStringLiteral("SHOULD I GO "), 10);
    QTest::newRow("20 MB on one line") << QString() << Repeated(QStringLiteral("ZODARA"), 10 * 1024 * 1024);
    // clang-format on
}

void TestHostileInput::longLinesAreKeptAsPasted()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    main_ = new MainWindow(FixedDraw(0.0f));
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    auto* box = main_->findChild<NameBox*>(QStringLiteral("txtName"));
    box->setFocus();
    box->setPlainText(before);
    box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(text);
    box->paste();

    QCOMPARE(box->text(), before + text);
    // Copied back out, the text is the same again.
    QApplication::clipboard()->clear();
    box->selectAll();
    box->copy();
    QCOMPARE(QApplication::clipboard()->text(), before + text);
    // No line of the text box is long enough to freeze it, and none splits a character.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() <= 2001);
        QVERIFY(block.text().isEmpty() || !block.text().back().isHighSurrogate());
    }

    // A line break typed into the middle of a long line is the user's, and stays.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(box->document()->characterCount() / 2);
    box->setTextCursor(cursor);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text().count(QLatin1Char('\n')), text.count(QLatin1Char('\n')) + 1);
}

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
